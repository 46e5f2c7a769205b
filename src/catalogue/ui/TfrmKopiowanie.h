#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;
class TObiekty;

// "Kopiowanie obciążeń": the target plan, mode and field of a copy of tuition
// schemes, and the specialisations of that field ticked as targets. Each
// list starts at "Wybierz"; a choice refills the next level.
class TfrmKopiowanie : public QDialog
{
    Q_OBJECT

public:
    static const QString wybierz; // "Wybierz"

    explicit TfrmKopiowanie(TObiekty &obiekty, QWidget *parent = nullptr);

    // The chosen names; "Wybierz" while nothing is chosen at that level.
    QString plan() const;
    QString tryb() const;
    QString kierunek() const;
    // The ticked specialisations, in list order.
    QStringList specjalnosci() const;

    QComboBox *planList() const { return m_plan; }
    QComboBox *trybList() const { return m_tryb; }
    QComboBox *kierunekList() const { return m_kierunek; }
    QListWidget *specjalnosciList() const { return m_specjalnosci; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    static void refill(QComboBox *list, const QStringList &names);
    void planChanged();
    void trybChanged();
    void kierunekChanged();

    TObiekty &m_obiekty;
    QComboBox *m_plan;
    QComboBox *m_tryb;
    QComboBox *m_kierunek;
    QListWidget *m_specjalnosci;
};
