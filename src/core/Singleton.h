#pragma once

// Process-wide state chosen at login: whether the program works on the
// archive database.  Created on first use.
class TSingleton
{
public:
    static TSingleton &Instance();

    bool OldDB() const { return FOldDB; }
    void SetOldDB(bool value) { FOldDB = value; }

    TSingleton(const TSingleton &) = delete;
    TSingleton &operator=(const TSingleton &) = delete;

private:
    TSingleton() = default;

    bool FOldDB = false;
};
