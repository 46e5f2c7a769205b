#pragma once

#include "catalogue/TBaza.h"

// Subject entries of the specialisations (who teaches what, in which kind of
// classes and with which verification), with the subjects, the kinds of
// classes and the verification forms held beside them.
class TPrzedmioty : public TBaza
{
public:
    explicit TPrzedmioty(Database &database);

    // Also re-reads the subjects, kinds and verification forms.
    void Query() override;

    // "subject - kind (verification)" of an entry; empty for an unknown entry.
    QString GetPelnaNazwa(int idwpisu) const;
    // The kind (`rodzaj.idrodzaju`) a full name carries, or -1.
    int GetIDRodzaju(const QString &pelnaNazwa);
    // The verification form (`zaliczenia.idzaliczenia`) a full name carries, or -1.
    int GetIDZaliczenia(const QString &pelnaNazwa);
    // The subject's own name: the full name before " - " and its kind.
    QString GetNazwaPrzedmiotu(const QString &pelnaNazwa);
    // The kind of one entry, read from the server; -1 for an unknown entry.
    int GetRodzaj(int idwpisu) const;
    // Subject names in a language, by subject id.
    QHash<int, QString> GetNazwyWJezyku(const QString &jezyk) const;

    // Sums over the subjects of the semester of the largest hours / points
    // given for each subject, kind and verification form.
    int IleGodzinLacznie(int idspecjalnosci, const QString &semestr) const;
    int IleECTSLacznie(int idspecjalnosci, const QString &semestr) const;

private:
    struct Named
    {
        int id = 0;
        QString nazwa;
    };

    void ReadNames();
    static QList<Named> ReadNamed(Database &database, const QString &sql, const QString &idColumn);
    static QString NameOf(const QList<Named> &rows, int id);
    int KindIn(const QString &pelnaNazwa) const;
    int VerificationIn(const QString &pelnaNazwa) const;
    int SumOfMaxima(const QString &sql, int idspecjalnosci, const QString &semestr) const;

    QList<Named> m_przedmioty;
    QList<Named> m_rodzaje;
    QList<Named> m_zaliczenia;
};
