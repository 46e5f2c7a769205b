#pragma once

#include <QGroupBox>
#include <QList>

class QListWidget;
class QPushButton;

// One level of the study structure on the editor page: the names of the
// level under the chosen parent and its "Dodaj", "Zmień" (and "Usuń") buttons.
class CatalogueColumn : public QGroupBox
{
    Q_OBJECT

public:
    struct Entry
    {
        int id = 0;
        QString name;
        bool dimmed = false; // hidden or switched off: listed in grey
    };

    CatalogueColumn(const QString &title, bool removable, QWidget *parent = nullptr);

    // Lists the entries sorted by name and chooses `currentId` when present.
    void fill(QList<Entry> entries, int currentId = -1);
    void clear();
    // Whether there is a parent to add under ("Dodaj" is enabled only then).
    void setParentChosen(bool chosen);

    // The chosen entry's id, or -1.
    int currentId() const;
    QString currentName() const;
    QStringList names() const;
    bool choose(const QString &name);

    QListWidget *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    // Null for a level that cannot be deleted.
    QPushButton *removeButton() const { return m_remove; }

signals:
    // Another entry (or none) was chosen.
    void chosen();

private:
    void updateButtons();

    QListWidget *m_list;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove = nullptr;
    bool m_parentChosen = true;
};
