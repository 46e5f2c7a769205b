#pragma once

#include <QList>
#include <QString>

// Reads back a PDF file through poppler's command-line tools (pdftotext,
// pdfinfo), for tests of what the program prints.

// The text laid out as on the page (pdftotext -layout): of one page from 1,
// or of every page for 0 (pages separated by form feeds). Empty when the
// file cannot be read.
QString pdfText(const QString &path, int page = 0);

// The number of pages; 0 when the file cannot be read.
int pdfPages(const QString &path);

// A word on a page and its box in points from the top left corner of the
// page (pdftotext -bbox).
struct PdfWord
{
    int page = 0; // from 1
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

QList<PdfWord> pdfWords(const QString &path);
