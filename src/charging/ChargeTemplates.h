#pragma once

#include "core/Money.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The templates of hand-made charges (`ObciazeniaWzorcowe`), known by their
// title: a title, an amount and a currency offered under "Z wzorca:".
class ChargeTemplates
{
public:
    struct Template
    {
        QString tytul;
        Money kwota;
        int lcid = 1045;
    };

    explicit ChargeTemplates(Database &database);

    // Every template by title.
    QList<Template> list();
    // A template of that title.
    std::optional<Template> find(const QString &tytul);
    // Updates the template titled `shownTitle` (the one chosen in the
    // dialog), or appends `stored` when there is none of that title.
    void store(const QString &shownTitle, const Template &stored);
    void remove(const QString &tytul);

private:
    Database &m_database;
};
