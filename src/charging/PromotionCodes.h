#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <stdexcept>

class Database;

// A promotion-code command that cannot be done (a code that would be empty,
// a file that cannot be written); the text is for the user.
class PromotionCodeError : public std::runtime_error
{
public:
    explicit PromotionCodeError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The promotion codes (`PromKody`) as the dialog "Kody promocyjne" edits them.
// A student carries one in `studenci.kodprom`; the standard schemes of a code
// are the `raty` rows with that `kod`, the empty code being "Bez promocji".
class PromotionCodes
{
public:
    struct Row
    {
        int idk = 0;
        QString kod;
        bool active = false;
        bool numerowany = false;
        int nod = 0;
        int ndo = 0;
    };

    explicit PromotionCodes(Database &database);

    // The code as it is stored: surrounding blanks and control characters
    // trimmed, every % ^ . , ! # $ & * ( < > @ removed, upper case.
    static QString normalised(const QString &typed, const QLocale &locale = QLocale());
    // "Numer od ABC0001 do ABC0250": the numbers with at least four digits.
    static QString rangeLine(const QString &kod, int nod, int ndo);

    // In table order.
    QList<Row> rows();
    // Appends the normalised code, active, not numbered, range 0–0; its id.
    // Throws PromotionCodeError when nothing of it is left.
    int add(const QString &typed);
    // Stores the normalised code and makes it active; throws as add() does.
    void change(int idk, const QString &typed);
    void remove(int idk);
    void setActive(int idk, bool active);
    void setNumbered(int idk, bool numerowany);
    void setRange(int idk, int nod, int ndo);
    // In one transaction: adds the new code (as add() does) and gives it a
    // copy of every scheme row of `currentCode`. The new code's id.
    int copy(const QString &currentCode, const QString &typedNewCode);

private:
    static QString storable(const QString &typed);
    int insert(const QString &kod);

    Database &m_database;
};
