#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QLabel;
class QProgressBar;

// The list-building progress window: a title, a text and a progress bar over
// a job of the account page chosen by its tag. It appears only when the job
// takes longer than a moment, so that moving between students stays quick,
// and closes itself when the job is done.
class Tw_obciazenia : public QDialog
{
    Q_OBJECT

public:
    enum Tag {
        Zaleglosci = 0,
        Wplaty = 1,
        NieoplaconeObciazenia = 2,
        Obciazenia = 3,
        Stypendia = 4,
        NaliczanieSeryjne = 5,
        NaliczanieIncydentalne = 6,
    };
    // Receives the progress of the job: steps done of all steps.
    using Progress = std::function<void(int done, int total)>;
    using Job = std::function<void(const Progress &progress)>;

    static constexpr int showAfterMs = 300;

    explicit Tw_obciazenia(QWidget *parent = nullptr);

    // The caption and text of a tag; empty for a tag outside 0–6.
    static QString captionOf(int tag);
    static QString textOf(int tag);

    // Runs the job of the tag. A user with "Tylko stypendia", or a tag
    // outside 0–6, gets nothing run (false).
    bool run(int tag, bool onlyScholarships, const Job &job);

    int Tag = -1;

private:
    void progress(int done, int total);

    QLabel *m_title;
    QLabel *m_text;
    QProgressBar *m_bar;
    QElapsedTimer m_clock;
};
