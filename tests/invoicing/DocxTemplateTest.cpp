/*
 * Tests DocxTemplate by writing a small package with DocxFixture, opening it, filling it with the
 * shared `values`, saving it to a second file and reading the saved parts back. The cases cover
 * placeholders split over runs and found in header and footer parts, escaping of values, matching
 * regardless of case, and values that are not read again. They also cover packages without
 * placeholders saved byte for byte, errors for bad input or an unwritable target, a leading byte
 * order mark, and WordTextReplacement skipping an empty placeholder.
 */
#include "DocxFixture.h"

#include "invoicing/DocxTemplate.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using DocxFixture::Part;

// Word splits a typed "<<Saldo>>" like this: spelling marks around the
// middle, each piece a run of its own formatting.
const QByteArray splitSaldo = "<w:r><w:rPr><w:b/></w:rPr><w:t>&lt;&lt;Sa</w:t></w:r>"
                              "<w:proofErr w:type=\"spellStart\"/>"
                              "<w:r><w:rPr><w:i/></w:rPr><w:t>ld</w:t></w:r>"
                              "<w:proofErr w:type=\"spellEnd\"/>"
                              "<w:r><w:t xml:space=\"preserve\">o&gt;&gt; zł</w:t></w:r>";

// Each value exercises a rule. Adres holds &, <, > and quotes, which must come out escaped.
// Dopisek is empty. Data's value is itself placeholder text, which must stay as typed.
const QList<WordTextReplacement::Value> values{
    {QStringLiteral("<<Saldo>>"), QStringLiteral("1 234,50")},
    {QStringLiteral("<<Adres>>"), QStringLiteral("Kowalski & Syn <sp. j.>, \"Ogrodowa\" 1")},
    {QStringLiteral("<<Dopisek>>"), QString()},
    {QStringLiteral("<<Data>>"), QStringLiteral("<<Saldo>>")},
};

class DocxTemplateTest : public ::testing::Test
{
protected:
    // The template of the parts filled with `values` and saved; the parts of the saved document.
    QList<Part> filled(const QList<Part> &parts)
    {
        DocxFixture::write(source, parts);
        DocxTemplate document(source);
        document.fill(values);
        document.save(target);
        return DocxFixture::read(target);
    }

    // Looks a part up in a list already read, where DocxFixture::part would reopen the file.
    static QByteArray partOf(const QList<Part> &parts, const QString &name)
    {
        for (const Part &p : parts) {
            if (p.first == name)
                return p.second;
        }
        return {};
    }

    TempHome home;
    const QString source = home.filePath(QStringLiteral("szablon.docx"));
    const QString target = home.filePath(QStringLiteral("wezwanie.docx"));
};

// Fills a placeholder split over three runs where it occurs twice in the body and once each in a
// header and a footer part. The test checks both the resulting text and the run XML left behind.
TEST_F(DocxTemplateTest, PlaceholderSplitOverThreeRunsIsReplacedWhereverItOccursWithTheFormattingOfItsFirstRun)
{
    const QByteArray paragraph = "<w:p>" + splitSaldo + "</w:p>";
    const QList<Part> saved = filled(
        {{QStringLiteral("word/document.xml"),
          DocxFixture::document("<w:p><w:r><w:t xml:space=\"preserve\">Saldo: </w:t></w:r>" + splitSaldo + "</w:p>" +
                                paragraph)},
         {QStringLiteral("word/header1.xml"), DocxFixture::header(paragraph)},
         {QStringLiteral("word/footer2.xml"), DocxFixture::footer(paragraph)}});

    const QByteArray body = partOf(saved, QStringLiteral("word/document.xml"));
    EXPECT_EQ(DocxFixture::paragraphs(body), (QStringList{QStringLiteral("Saldo: 1 234,50 zł"),
                                                          QStringLiteral("1 234,50 zł")}));
    for (const QString &name : {QStringLiteral("word/header1.xml"), QStringLiteral("word/footer2.xml")})
        EXPECT_EQ(DocxFixture::paragraphs(partOf(saved, name)), QStringList{QStringLiteral("1 234,50 zł")}) << name.toStdString();
    // The value stands in the bold run; the italic run is left empty, the last keeps its own text.
    const QByteArray boldValue =
        "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">1 234,50</w:t></w:r>";
    // The body holds the split placeholder in two paragraphs, hence two of each run and of the
    // spelling mark, which filling keeps.
    EXPECT_EQ(body.count(boldValue), 2);
    EXPECT_EQ(partOf(saved, QStringLiteral("word/header1.xml")).count(boldValue), 1);
    EXPECT_EQ(body.count("<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\"></w:t></w:r>"), 2);
    EXPECT_EQ(body.count("<w:t xml:space=\"preserve\"> zł</w:t>"), 2);
    EXPECT_EQ(body.count("<w:proofErr w:type=\"spellStart\"/>"), 2);
}

// Each case is filled in a package of its own. wellFormed confirms that values with markup
// characters were written escaped. The cases show that an empty value becomes one blank, adjacent
// placeholders are both filled, and a tab between two halves prevents a match.
TEST_F(DocxTemplateTest, ParagraphTexts)
{
    struct Case
    {
        const char *name;
        QByteArray runs;
        QString expected;
    };
    const Case cases[] = {
        {"whole", "<w:r><w:t>Saldo &lt;&lt;Saldo&gt;&gt; zł</w:t></w:r>", QStringLiteral("Saldo 1 234,50 zł")},
        {"across a bookmark",
         "<w:r><w:t>&lt;&lt;Adr</w:t></w:r><w:bookmarkStart w:id=\"0\" w:name=\"a\"/><w:r><w:t>es&gt;&gt;</w:t></w:r>",
         QStringLiteral("Kowalski & Syn <sp. j.>, \"Ogrodowa\" 1")},
        {"found without regard to case", "<w:r><w:t>&lt;&lt;SALDO&gt;&gt;</w:t></w:r>", QStringLiteral("1 234,50")},
        {"empty value is one blank", "<w:r><w:t>[&lt;&lt;Dopisek&gt;&gt;]</w:t></w:r>", QStringLiteral("[ ]")},
        {"a value is not read again", "<w:r><w:t>&lt;&lt;Data&gt;&gt;</w:t></w:r>", QStringLiteral("<<Saldo>>")},
        {"side by side", "<w:r><w:t>&lt;&lt;Saldo&gt;&gt;&lt;&lt;Saldo&gt;&gt;</w:t></w:r>",
         QStringLiteral("1 234,501 234,50")},
        {"a tab breaks a placeholder", "<w:r><w:t>&lt;&lt;Sal</w:t><w:tab/><w:t>do&gt;&gt;</w:t></w:r>",
         QStringLiteral("<<Saldo>>")},
        {"after characters outside the BMP",
         "<w:r><w:t>\xF0\x9F\x93\x84 &#x1F4C4; &lt;&lt;Saldo&gt;&gt;</w:t></w:r>",
         QStringLiteral("\U0001F4C4 \U0001F4C4 1 234,50")},
        {"no placeholder", "<w:r><w:t>&lt;&lt;Nieznany&gt;&gt; &amp; tekst</w:t></w:r>",
         QStringLiteral("<<Nieznany>> & tekst")},
    };
    for (const Case &c : cases) {
        const QList<Part> saved =
            filled({{QStringLiteral("word/document.xml"), DocxFixture::document("<w:p>" + c.runs + "</w:p>")}});
        bool wellFormed = false;
        const QStringList texts = DocxFixture::paragraphs(partOf(saved, QStringLiteral("word/document.xml")), &wellFormed);
        EXPECT_TRUE(wellFormed) << c.name;
        EXPECT_EQ(texts, QStringList{c.expected}) << c.name;
    }
}

// A package whose only placeholder text sits in styles.xml is saved with the same parts, in the
// same order and with the same bytes, including the binary image. This shows styles.xml is not
// filled.
TEST_F(DocxTemplateTest, DocumentWithoutPlaceholdersIsWrittenAsItWasRead)
{
    const QList<Part> parts{
        {QStringLiteral("word/document.xml"),
         DocxFixture::document("<w:p><w:r><w:t>Bez pól &amp; &lt;b&gt;</w:t></w:r></w:p>")},
        {QStringLiteral("word/styles.xml"), "<w:styles>&lt;&lt;Saldo&gt;&gt;</w:styles>"},
        {QStringLiteral("word/media/logo.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    const QList<Part> saved = filled(parts);
    // `read` is the template package as written, compared part by part with the saved one.
    const QList<Part> read = DocxFixture::read(source);
    ASSERT_EQ(saved.size(), read.size());
    for (qsizetype i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].first, read[i].first);
        EXPECT_EQ(saved[i].second, read[i].second) << saved[i].first.toStdString();
    }
}

// Plain text and a package without word/document.xml are refused when the template is opened. An
// unfinished document.xml opens but fails in fill, and save fails when the target's folder does
// not exist.
TEST_F(DocxTemplateTest, RefusesWhatIsNoWordDocumentAndAPlaceItCannotWrite)
{
    QFile text(source);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("to nie jest dokument");
    text.close();
    EXPECT_THROW(DocxTemplate{source}, DocxTemplate::Error);

    DocxFixture::write(source, {{QStringLiteral("word/styles.xml"), "<w:styles/>"}});
    EXPECT_THROW(DocxTemplate{source}, DocxTemplate::Error);

    DocxFixture::write(source, {{QStringLiteral("word/document.xml"), "<w:document><w:body>"}});
    DocxTemplate broken(source);
    EXPECT_THROW(broken.fill(values), DocxTemplate::Error);

    DocxFixture::write(source, {{QStringLiteral("word/document.xml"), DocxFixture::document({})}});
    const DocxTemplate document(source);
    EXPECT_THROW(document.save(home.filePath(QStringLiteral("brak/wezwanie.docx"))), DocxTemplate::Error);
}

} // namespace

// A UTF-8 byte order mark before the XML declaration still lets the part be parsed and filled, and
// the saved part parses to its end.
TEST_F(DocxTemplateTest, APartBeginningWithAByteOrderMarkIsFilledInPlace)
{
    const QByteArray part = "\xEF\xBB\xBF"
                            + DocxFixture::document("<w:p><w:r><w:t>Saldo &lt;&lt;Saldo&gt;&gt; zł</w:t></w:r></w:p>");
    const QList<Part> saved = filled({{QStringLiteral("word/document.xml"), part}});
    bool wellFormed = false;
    EXPECT_EQ(DocxFixture::paragraphs(partOf(saved, QStringLiteral("word/document.xml")), &wellFormed),
              QStringList{QStringLiteral("Saldo 1 234,50 zł")});
    EXPECT_TRUE(wellFormed);
}

// A value whose placeholder is empty is skipped, and the placeholder listed after it is still
// replaced.
TEST(WordTextReplacementTest, AnEmptyPlaceholderIsIgnored)
{
    const WordTextReplacement replacement({{QString(), QStringLiteral("x")}, {QStringLiteral("<<A>>"), QStringLiteral("1")}});
    const QByteArray filled = replacement.apply(DocxFixture::document("<w:p><w:r><w:t>&lt;&lt;A&gt;&gt;</w:t></w:r></w:p>"));
    EXPECT_EQ(DocxFixture::paragraphs(filled), QStringList{QStringLiteral("1")});
}
