#pragma once

#include <QWidget>

class QComboBox;
class TObiekty;

// The cascade "Plan:", "Tryb:", "Kierunek:", "Specjalność:": each list starts
// at "Wybierz" (nothing chosen at that level) and a choice refills the lists
// below it.
class StudyLevelSelectors : public QWidget
{
    Q_OBJECT

public:
    enum Level { Plan, Tryb, Kierunek, Specjalnosc };

    explicit StudyLevelSelectors(TObiekty &obiekty, QWidget *parent = nullptr);

    // Fills the plans again; every level goes back to "Wybierz".
    void reload();
    // Chooses the named plan, mode, field and specialisation as far as they are found.
    void choose(const QStringList &names);

    // The identifiers of the chosen items; -1 while "Wybierz" is chosen.
    int planId() const;
    int trybId() const;
    int kierunekId() const;
    int specjalnoscId() const;
    // The chosen names (empty while "Wybierz" is chosen).
    QString plan() const;
    QString tryb() const;
    QString kierunek() const;
    QString specjalnosc() const;

    QComboBox *list(Level level) const;

signals:
    // A level's choice changed, once for each choice; the lists below it were
    // refilled and stand at "Wybierz".
    void changed(StudyLevelSelectors::Level level);

private:
    // Fills the level's list for the levels above it, at "Wybierz".
    void refill(Level level);
    void chosen(Level level);
    QString name(Level level) const;

    TObiekty &m_obiekty;
    QComboBox *m_lists[4];
};
