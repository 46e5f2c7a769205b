/*
 * Tests TsqlTranslator::toSqlite, which rewrites the program's SQL Server statements as SQLite
 * text. top becomes a trailing limit, with (nolock) is dropped, isnull becomes ifnull and
 * bracketed names become double-quoted. A + beside a string literal becomes ||, identity functions
 * read SQLite's rowid or sequence table, convert(date, x) calls convert_date, and alter column
 * becomes an empty statement. Most tests compare the exact output and then prepare and run it
 * against an in-memory database built from schema. Constructs without a faithful rewrite must
 * throw SqlTranslationError naming the construct.
 */
#include "MemoryDatabase.h"

#include "core/SqlTokenizer.h"
#include "core/SqlTranslationError.h"
#include "core/TsqlTranslator.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The tables the statements below touch, with the columns they name.
const QStringList schema = {
    "create table studenci (ID integer primary key autoincrement, Nazwisko text collate nocase, "
    "Imie text collate nocase, NumerAlbumu text collate nocase, kadd int, id_zew int, zew_system int, "
    "NumerUmowy text, status int, [plan] int, kodprom text, SumaObciazen money)",
    "create table wplaty (IDW integer primary key autoincrement, IDStudenta int, Data text, DataZaplaty text, "
    "Kwota money, ZaCo text collate nocase, lcid int)",
    "create table obciazenia (IDObciazenia integer primary key autoincrement, IDStudenta int, Kwota money, "
    "ZaCo text collate nocase, DataWymagalnosci text, Zaplacone int, IDW int, idtranszy int)",
    "create table faktury (IDFaktury integer primary key autoincrement, IDWplaty int, Tytulem text, Numer int, "
    "status text, data text, KtoWys text)",
    "create table FakturaPro (id integer primary key autoincrement, numer int, data text)",
    "create table errorLog (id integer primary key autoincrement, opis text)",
    "create table [Polon-TypyPomocy] (id int, nazwa text)",
    "create table Plany (IDPlanu int, idmiasta int)",
    "create table Miasta (id int, miasto text, kraj text)",
    "create table Doc (ids int, date text, rodzaj int, isStyp int)",
    "create table wykladowcyinfo (idwykladowcy int, tytul text, imie text, nazwisko text)",
};

void bindEveryPlaceholder(QSqlQuery &query, const QString &sql)
{
    // Binding 1 to every placeholder the tokenizer finds lets any translated statement execute
    // whatever its placeholder names are.
    for (const SqlToken &token : SqlTokenizer::tokenize(sql)) {
        if (token.kind == SqlToken::Kind::Placeholder)
            query.bindValue(token.text, 1);
    }
}

class TsqlTranslatorTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, so every test starts with its own empty tables
    // from schema.
    void SetUp() override { memory.exec(schema); }

    // Translates, prepares, binds and executes, reporting failures without stopping. The query
    // returned may therefore be inactive, and callers assert on next().
    QSqlQuery run(const QString &tsql, const QVariantMap &bindings = {})
    {
        QSqlQuery query(memory.db());
        const QString sql = TsqlTranslator::toSqlite(tsql);
        EXPECT_TRUE(query.prepare(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        for (auto it = bindings.begin(); it != bindings.end(); ++it)
            query.bindValue(it.key(), it.value());
        EXPECT_TRUE(query.exec()) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query;
    }

    MemoryDatabase memory;
};

} // namespace

TEST_F(TsqlTranslatorTest, StatementsOfTheProgramBecomeRunnableSqlite)
{
    struct Case { QString tsql; QString sqlite; };
    const Case cases[] = {
        {"select top 1 * from errorLog", "select * from errorLog limit 1"},
        {"select top 1 * from Obciazenia where IDStudenta=:id and IDObciazenia=:idO and isnull(Zaplacone,0)=0",
         "select * from Obciazenia where IDStudenta=:id and IDObciazenia=:idO and ifnull(Zaplacone,0)=0 limit 1"},
        {"select  top 1 isnull(faktury.numer,0) as numer from faktury inner join wplaty on "
         "wplaty.idw=faktury.idwplaty where wplaty.datazaplaty>= :d order by faktury.numer desc",
         "select  ifnull(faktury.numer,0) as numer from faktury inner join wplaty on "
         "wplaty.idw=faktury.idwplaty where wplaty.datazaplaty>= :d order by faktury.numer desc limit 1"},
        {"select * from studenci with (NOLOCK) where isnull(kadd,0)=:k and Numeralbumu=:na and status=0 and "
         "isnull(id_zew,0)=0",
         "select * from studenci where ifnull(kadd,0)=:k and Numeralbumu=:na and status=0 and ifnull(id_zew,0)=0"},
        {"select * from wplaty  with (nolock) where wplaty.idstudenta= :ids order by data,zaco",
         "select * from wplaty where wplaty.idstudenta= :ids order by data,zaco"},
        {"select * from studenci WITH (NOLOCK)", "select * from studenci"},
        {"select * from [Polon-TypyPomocy]", "select * from \"Polon-TypyPomocy\""},
        {"update studenci set SumaObciazen=(select sum(kwota) from Obciazenia where "
         "Obciazenia.IDStudenta=Studenci.ID) where Studenci.[plan]=:idp",
         "update studenci set SumaObciazen=(select sum(kwota) from Obciazenia where "
         "Obciazenia.IDStudenta=Studenci.ID) where Studenci.\"plan\"=:idp"},
        {"select @@IDENTITY from wplaty", "select last_insert_rowid() from wplaty"},
        {"SELECT IDENT_CURRENT(:t)", "SELECT (select seq from sqlite_sequence where name = (:t) collate nocase)"},
        {"select sum(kwota) from obciazenia where IDStudenta=:ids and year(datawymagalnosci)=year(getdate()) and "
         "isnull(zaplacone,0)=0",
         "select sum(kwota) from obciazenia where IDStudenta=:ids and year(datawymagalnosci)=year(getdate()) and "
         "ifnull(zaplacone,0)=0"},
        {"select distinct year(datazaplaty),month(datazaplaty) from wplaty where year(datazaplaty) = :y order by "
         "year(datazaplaty) desc,month(datazaplaty) desc",
         "select distinct year(datazaplaty),month(datazaplaty) from wplaty where year(datazaplaty) = :y order by "
         "year(datazaplaty) desc,month(datazaplaty) desc"},
        {"select isnull(max(numer),0)+1 from FakturaPro where year(data)= :d",
         "select ifnull(max(numer),0)+1 from FakturaPro where year(data)= :d"},
        {"select distinct ids,convert(date,date) from Doc where rodzaj=:r and isStyp=1  and CONVERT(date,date)>=:dt"
         "  and CONVERT(date,date) <= :dd order by convert(date,date) desc",
         "select distinct ids,convert_date(date) from Doc where rodzaj=:r and isStyp=1  and convert_date(date)>=:dt"
         "  and convert_date(date) <= :dd order by convert_date(date) desc"},
        {"select SUM(W.kwota),miasto from Wplaty w inner join Studenci s on s.ID=w.IDStudenta inner join Plany p on "
         "p.IDPlanu=s.[Plan] inner join Miasta m on m.id=p.idmiasta where convert(date,w.DataZaplaty)>=:d1 and "
         "convert(date,w.DataZaplaty)<=:d2 and m.kraj='Polska' and w.lcid=1045\ngroup by miasto",
         "select SUM(W.kwota),miasto from Wplaty w inner join Studenci s on s.ID=w.IDStudenta inner join Plany p on "
         "p.IDPlanu=s.\"Plan\" inner join Miasta m on m.id=p.idmiasta where convert_date(w.DataZaplaty)>=:d1 and "
         "convert_date(w.DataZaplaty)<=:d2 and m.kraj='Polska' and w.lcid=1045\ngroup by miasto"},
        {"select isnull(wykladowcyinfo.tytul,'')+' '+isnull(wykladowcyinfo.imie,'')+' '+ "
         "isnull(wykladowcyinfo.nazwisko,'') AS nw from wykladowcyinfo",
         "select ifnull(wykladowcyinfo.tytul,'')||' '||ifnull(wykladowcyinfo.imie,'')||' '|| "
         "ifnull(wykladowcyinfo.nazwisko,'') AS nw from wykladowcyinfo"},
        {"select * from obciazenia  where idstudenta= :ids and ((idtranszy=0)or (idtranszy is null)) and "
         "zaplacone=0 and datawymagalnosci>= :d and zaco like 'Czesne%' order by datawymagalnosci",
         "select * from obciazenia  where idstudenta= :ids and ((idtranszy=0)or (idtranszy is null)) and "
         "zaplacone=0 and datawymagalnosci>= :d and zaco like 'Czesne%' order by datawymagalnosci"},
        {"select ID from studenci where NumerAlbumu=:nr and ID!=:id",
         "select ID from studenci where NumerAlbumu=:nr and ID!=:id"},
        {"select * from studenci where kodprom=:k and id<>:i", "select * from studenci where kodprom=:k and id<>:i"},
        {"select id,imie,nazwisko from studenci where UPPER(imie)= :i and UPPER(nazwisko)= :n",
         "select id,imie,nazwisko from studenci where UPPER(imie)= :i and UPPER(nazwisko)= :n"},
        {"insert into faktury (idwplaty,tytulem,numer,data,status,ktowys) values (:id, :tyt, :nr, :da, :stat,:kto)",
         "insert into faktury (idwplaty,tytulem,numer,data,status,ktowys) values (:id, :tyt, :nr, :da, :stat,:kto)"},
        {"delete from faktury where idwplaty= :Idw", "delete from faktury where idwplaty= :Idw"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tsql.toStdString());
        const QString sql = TsqlTranslator::toSqlite(c.tsql);
        // The exact text is checked before execution, so a rewrite that SQLite happens to accept
        // still fails if it differs.
        EXPECT_EQ(sql, c.sqlite);
        QSqlQuery query(memory.db());
        ASSERT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
        // Binding must follow prepare, and the empty tables mean the bound value has no effect on
        // the result.
        bindEveryPlaceholder(query, sql);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
}

TEST_F(TsqlTranslatorTest, AlterColumnIsLeftOutOnTheEmbeddedEngine)
{
    // alter column gives an empty string, while alter table add passes through. Decyzja is not in
    // schema, so these are only compared, never run.
    EXPECT_TRUE(TsqlTranslator::toSqlite("alter table Decyzja alter column PowodOdmowy varchar(2000)").isEmpty());
    EXPECT_EQ(TsqlTranslator::toSqlite("alter table Decyzja add Uwagi varchar(200)"),
              "alter table Decyzja add Uwagi varchar(200)");
}

TEST_F(TsqlTranslatorTest, TopLimitsItsOwnSelect)
{
    struct Case { QString tsql; QString sqlite; };
    const Case cases[] = {
        {"select * from studenci where id in (select top 2 IDStudenta from wplaty order by Kwota desc) order by "
         "nazwisko",
         "select * from studenci where id in (select IDStudenta from wplaty order by Kwota desc limit 2) order by "
         "nazwisko"},
        {"select top (:n) * from wplaty order by data", "select * from wplaty order by data limit :n"},
        {"select distinct top 3 zaco from obciazenia", "select distinct zaco from obciazenia limit 3"},
        {"select top 1 * from errorLog -- the newest\n", "select * from errorLog limit 1 -- the newest\n"},
        {"select top 1 * from errorLog;", "select * from errorLog limit 1;"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TsqlTranslator::toSqlite(c.tsql), c.sqlite) << c.tsql.toStdString();

    // Kwota 30 belongs to student 2, 20 to student 3 and 10 to student 1. The inner top 2
    // therefore picks students 2 and 3, giving B and C. A limit wrongly placed on the outer query
    // would give A and B instead.
    memory.exec({"insert into wplaty (IDStudenta, Kwota) values (1, 10), (2, 30), (3, 20)",
                 "insert into studenci (ID, Nazwisko) values (1, 'A'), (2, 'B'), (3, 'C')"});
    QSqlQuery query = run("select Nazwisko from studenci where id in (select top 2 IDStudenta from wplaty order by "
                          "Kwota desc) order by nazwisko");
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    EXPECT_EQ(names, QStringList({"B", "C"}));
}

TEST_F(TsqlTranslatorTest, NewKeysAreReadBackAfterAnInsert)
{
    // The two inserts get IDW 1 and 2, so each of the three identity forms below must read 2.
    run("insert into wplaty (idstudenta) values (:s)", {{":s", 7}});
    run("insert into wplaty (idstudenta) values (:s)", {{":s", 8}});
    QSqlQuery identity = run("select @@IDENTITY from wplaty");
    ASSERT_TRUE(identity.next());
    EXPECT_EQ(identity.value(0).toInt(), 2);

    QSqlQuery scope = run("select SCOPE_IDENTITY()");
    ASSERT_TRUE(scope.next());
    EXPECT_EQ(scope.value(0).toInt(), 2);

    // The upper-case name still finds sqlite_sequence's row for wplaty through the nocase
    // comparison. That row exists because IDW is autoincrement.
    QSqlQuery current = run("SELECT IDENT_CURRENT(:t)", {{":t", "WPLATY"}});
    ASSERT_TRUE(current.next());
    EXPECT_EQ(current.value(0).toInt(), 2);
}

TEST_F(TsqlTranslatorTest, IsnullGivesTheSecondValueForNull)
{
    // The null and the 0 both count as unpaid, so 100 + 25 = 125, and the paid 50 is left out.
    memory.exec({"insert into obciazenia (Kwota, Zaplacone) values (100, null), (50, 1), (25, 0)"});
    QSqlQuery query = run("select sum(kwota) from obciazenia where isnull(zaplacone,0)=0");
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 125);
}

TEST_F(TsqlTranslatorTest, TextJoinedWithPlusAroundLiterals)
{
    memory.exec({"insert into wykladowcyinfo values (1, 'dr', 'Jan', 'Nowak'), (2, null, 'Anna', 'Kos')"});
    QSqlQuery query = run("select isnull(wykladowcyinfo.tytul,'')+' '+isnull(wykladowcyinfo.imie,'')+' '+ "
                          "isnull(wykladowcyinfo.nazwisko,'') AS nw from wykladowcyinfo order by idwykladowcy");
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    // The second teacher has no title, so isnull gives '' and the name starts with the space that
    // follows it.
    EXPECT_EQ(names, QStringList({"dr Jan Nowak", " Anna Kos"}));
}

TEST_F(TsqlTranslatorTest, LiteralsCommentsAndPlaceholdersAreLeftAlone)
{
    struct Case { QString tsql; QString sqlite; };
    const Case cases[] = {
        {"select * from studenci where nazwisko = 'select top 1 [x] with (nolock) isnull(@@IDENTITY' and id=:top",
         "select * from studenci where nazwisko = 'select top 1 [x] with (nolock) isnull(@@IDENTITY' and id=:top"},
        {"select 'it''s', :isnull, :IDENT_CURRENT /* top 1 [x] */ from errorLog -- with (nolock)",
         "select 'it''s', :isnull, :IDENT_CURRENT /* top 1 [x] */ from errorLog -- with (nolock)"},
        {"select * from studenci where nazwisko like N'Łódź%' and imie = n'Zoë'",
         "select * from studenci where nazwisko like 'Łódź%' and imie = 'Zoë'"},
        {"select [a\"b], [c]]d], \"plan\" from x", "select \"a\"\"b\", \"c]d\", \"plan\" from x"},
        {"select kwota+1, 'a+b' from wplaty", "select kwota+1, 'a+b' from wplaty"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TsqlTranslator::toSqlite(c.tsql), c.sqlite) << c.tsql.toStdString();

    memory.exec({"insert into studenci (ID, Nazwisko, Imie) values (5, 'Łódź-Kowalska', 'Zoë')"});
    // The N prefix is dropped and like folds case, so 'łódź%' finds 'Łódź-Kowalska'. 'ZOË' finds
    // 'Zoë' through the nocase collation on Imie.
    QSqlQuery query = run("select id from studenci where nazwisko like N'łódź%' and imie = N'ZOË'");
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 5);
}

TEST(TsqlTranslator, ConstructsWithoutAFaithfulRewriteAreRefused)
{
    struct Case { QString tsql; std::string named; };
    // Each case pairs a statement with text the error message must contain. with (nolock) alone is
    // accepted elsewhere, but with an added hint it is refused. A single trailing semicolon is
    // accepted elsewhere, while two statements are refused.
    const Case cases[] = {
        {"select top 10 percent * from wplaty", "percent"},
        {"select top 5 with ties * from wplaty order by kwota", "with ties"},
        {"select top @n * from wplaty", "top with an expression"},
        {"select top (select 1) * from wplaty", "top with an expression"},
        {"select top 1 zaco from wplaty union select zaco from obciazenia", "union"},
        {"select * into kopia from wplaty", "select ... into"},
        {"update s set saldo=0 from studenci s join wplaty w on w.idstudenta=s.id", "update ... from"},
        {"delete top (1) from wplaty", "delete top"},
        {"delete wplaty from wplaty join studenci on studenci.id=wplaty.idstudenta", "delete wplaty"},
        {"delete from wplaty from wplaty join studenci on studenci.id=wplaty.idstudenta", "delete ... from"},
        {"select * from studenci with (updlock) where id=1", "with (updlock)"},
        {"select * from studenci with (nolock, index(ix)) where id=1", "with (index)"},
        {"select convert(varchar(10), data, 104) from wplaty", "convert(varchar"},
        {"select convert(date, data, 104) from wplaty", "convert with a style"},
        {"select cast(data as date) from wplaty", "as date"},
        {"select * from wplaty where idw=@id", "variable @id"},
        {"exec sp_who", "\"exec\""},
        {"set nocount on", "\"set\""},
        {"select 1; select 2", "more than one statement"},
        {"select * from wplaty where zaco = 'Czesne", "unterminated string literal"},
        {"select [plan from studenci", "unterminated bracketed name"},
        {"select (1 from wplaty", "unbalanced parentheses"},
    };
    for (const Case &c : cases) {
        // Twice: a refusal is never remembered as a translation.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                const QString sql = TsqlTranslator::toSqlite(c.tsql);
                // Reaching this line means no exception was thrown, so the translated text is
                // reported as a failure.
                ADD_FAILURE() << c.tsql.toStdString() << " gave " << sql.toStdString();
            } catch (const SqlTranslationError &e) {
                // Only a SqlTranslationError is caught, and its message must name the construct.
                EXPECT_THAT(e.what(), ::testing::HasSubstr(c.named)) << c.tsql.toStdString();
            }
        }
    }
}
