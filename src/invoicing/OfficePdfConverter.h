#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <stdexcept>

class QProcess;
class QSettings;

// Writes the PDF of a word-processor document beside it ("wezwanie.docx" →
// "wezwanie.pdf") through LibreOffice run without a window. Each conversion
// runs with a profile folder of its own, so two conversions at the same time
// (or a user's open LibreOffice) never collide, and within a time limit.
class OfficePdfConverter
{
public:
    // No PDF was written; the text is for the user.
    class Error : public std::runtime_error
    {
    public:
        explicit Error(const QString &text)
            : std::runtime_error(text.toStdString())
        {
        }
    };

    static constexpr std::chrono::seconds defaultTimeLimit{120};

    // `program`: the LibreOffice program (soffice); empty: "soffice" found on the PATH.
    explicit OfficePdfConverter(QString program, std::chrono::milliseconds timeLimit = defaultTimeLimit);
    // The program of the setting Dokumenty/LibreOffice.
    static OfficePdfConverter fromSettings(const QSettings &store);
    static OfficePdfConverter fromSettings();

    // The PDF's path; throws Error. An older PDF of that name is replaced only
    // by a new one.
    QString convert(const QString &documentPath) const;

    // Where the PDF of a document goes.
    static QString pdfPathOf(const QString &documentPath);

    // Called about ten times a second while LibreOffice works, so a window
    // can keep answering.
    void setWhileWaiting(std::function<void()> whileWaiting) { m_whileWaiting = std::move(whileWaiting); }

private:
    bool finishesInTime(QProcess &process) const;

    QString m_program;
    std::chrono::milliseconds m_timeLimit;
    std::function<void()> m_whileWaiting;
};
