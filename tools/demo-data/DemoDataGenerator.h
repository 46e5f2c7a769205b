#pragma once

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>

// Creates an embedded database with the full schema and realistic, internally
// consistent demo data. The same options give the same data.
class DemoDataGenerator
{
public:
    struct Options
    {
        int students = 300;
        std::uint64_t seed = 1;
        QDate today = QDate::currentDate();
    };

    struct Summary
    {
        int students = 0;
        qint64 charges = 0;
        qint64 payments = 0;
    };

    explicit DemoDataGenerator(Options options) : m_options(options) {}

    // Writes into a new file (an existing one is replaced) and the holiday
    // files of every year used into the program folder. Progress is reported
    // every thousand students.
    Summary generate(const QString &databaseFile, const std::function<void(int done, int total)> &progress = {}) const;

private:
    Options m_options;
};
