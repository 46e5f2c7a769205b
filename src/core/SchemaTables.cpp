/*
 * Describes every table of the main and message databases as constant column-list text, parsed
 * into SchemaTable values on first use. A helper pairs each table name with its parsed columns and
 * with index keys written as text. The main list is built in a fixed order by topic and ends with
 * the students table, whose columns start from the student result-set columns. Both lists live in
 * function-local statics, so the references and pointers handed out stay valid for the rest of the
 * run.
 */
#include "core/Schema.h"
#include "core/SchemaColumnList.h"

namespace Schema {

namespace {

// `indexes` lists the look-up indexes separated by ";", the columns of one by ",".
SchemaTable table(const QString &name, QStringView columns, QStringView indexes = {})
{
    // The columns are parsed at once, so a malformed list aborts while the list is first built.
    // The indexes start empty and are filled from the text below.
    SchemaTable result{name, parseColumnList(columns), {}};
    // The index text "IDStudenta, DataWymagalnosci; IDW; idtranszy" gives three keys: the pair
    // IDStudenta, DataWymagalnosci, then IDW alone, then idtranszy alone. Empty parts, as from no
    // index text at all, add no index.
    for (QStringView index : indexes.split(u';', Qt::SkipEmptyParts)) {
        QStringList key;
        for (QStringView column : index.split(u','))
            key.append(column.trimmed().toString());
        result.indexes.append(key);
    }
    return result;
}

SchemaTable studentTable()
{
    // Empty column text gives studenci its seven single-column indexes but no columns. The columns
    // are then set to the result-set columns, ID first, followed by id_zew and zew_system.
    SchemaTable students = table(QStringLiteral("studenci"), u"",
                                 u"NumerAlbumu; Nazwisko; konto; id_zew; Specjalnosc; Plan; Kierunek");
    // Ties to the records of outside systems, read when a transfer names one.
    students.columns = studentResultSetColumns() + parseColumnList(u"id_zew int, zew_system int");
    return students;
}

// The statement registers of the bank accounts other than the main one.
SchemaTable statementRegister(const QString &name)
{
    // These are the same columns as Wyciagi, except that the identity is named id rather than
    // idwyciagu. Each register is indexed on data.
    return table(name, u"id int identity, data datetime, wyciag ntext, wartosc money, uwagi varchar, "
                       u"spr bit, byl bit, numer varchar(50), new bit, csv ntext",
                 u"data");
}

// Shared by raport, raport2 and raport3: an identity and seven varchar columns, each given the
// default 255 characters.
const QStringView reportScratch =
    u"idr int identity, kol1 varchar, kol2 varchar, kol3 varchar, kol4 varchar, kol5 varchar, "
    u"kol6 varchar, kol7 varchar";

// Shared by BGK2, which is indexed on kto, and BGK, which has no index. Odbiorca and Tytul get the
// default 255 characters.
const QStringView transferPackage =
    u"kto varchar(100), Odbiorca varchar, RachunekO varchar(50), RachunekN varchar(50), "
    u"Tytul varchar, Kwota money, data varchar(10)";

// Appended after lists that end in ", ", so oceny and RozniceProgramowe get the same four grade
// columns of 10 characters.
const QString gradeColumns =
    QStringLiteral("Ocena1 varchar(10), Ocena2 varchar(10), Ocena3 varchar(10), Ocena4 varchar(10)");

// The order of this list is the order of the CREATE TABLE statements and of mainTables().
// mainTable() scans it front to back.
QList<SchemaTable> buildMainTables()
{
    // Each varchar or nvarchar written below without a length, such as ZaCo, gets 255 characters
    // from the column parser.
    QList<SchemaTable> tables;

    // Money and fee accounts.
    tables << table(QStringLiteral("obciazenia"), uR"(
        IDObciazenia int identity, IDStudenta int, Kwota money, ZaCo nvarchar,
        DataWymagalnosci datetime, Dodano bit, Zaplacone bit, IDW int, idtranszy int, idwez int,
        lcid int, TytulFaktura nvarchar, IloscKor int, KwotaKor money)",
                    u"IDStudenta, DataWymagalnosci; IDW; idtranszy");
    // IDW is the identity here. obciazenia carries an indexed plain int column of the same name.
    tables << table(QStringLiteral("wplaty"), uR"(
        IDW int identity, IDStudenta int, ZaCo nvarchar, Data datetime, Kwota money,
        Sposob nvarchar(50), DataZaplaty datetime, idplatnika int, idodbiorcy int, tytulPlatnik int,
        tytulOdbiorca int, idtranszy int, lcid int, zterminem bit, termin int,
        DataWystawieniaFaktury datetime, NeedInv bit, InvSend bit)",
                    u"IDStudenta; DataZaplaty; idtranszy");
    // The second key is status then Numer in that order, so SQLite can also use it for look-ups on
    // status alone.
    tables << table(QStringLiteral("faktury"), uR"(
        IDFaktury int identity, IDWplaty int, Tytulem nvarchar, Numer int, status varchar(10),
        data datetime, podstawa varchar, uwagik varchar, spos varchar(50), datawyplaty datetime,
        KtoWys varchar(100), KontoDruk varchar(50), KwotaKor money, Student nvarchar,
        Platnik nvarchar, Odbiorca nvarchar)",
                    u"IDWplaty; status, Numer; data");
    tables << table(QStringLiteral("FakturaPro"), uR"(
        idfp int identity, Nazwa varchar, Adres varchar, Kod varchar(20), Miasto varchar,
        NIP varchar(30), Wartosc money, Data datetime, Termin int, Sposob varchar(50),
        Kto varchar(100), Zaplacona bit, DataZaplaty datetime, idstudenta int, numer int,
        numerFull varchar(50), lcid int, rachunek varchar(50), tytul1 varchar(50),
        tytul2 varchar(50), oNazwa varchar, oAdres varchar, oKod varchar(20), oMiasto varchar,
        oNIP varchar(30), Student nvarchar, Platnik nvarchar, Odbiorca nvarchar)",
                    u"idstudenta; Data");
    // idfp is the identity of FakturaPro and an indexed plain int here.
    tables << table(QStringLiteral("FakturaProPoz"), uR"(
        idfpoz int identity, idfp int, opis varchar, ilosc int, kwota money, wartosc money)",
                    u"idfp");
    // platnicy has no index. nip and kod keep their given lengths, and the other nvarchar columns
    // get 255.
    tables << table(QStringLiteral("platnicy"), uR"(
        idplatnika int identity, nazwa nvarchar, adres nvarchar, nip nvarchar(30), kod nvarchar(20),
        miasto nvarchar)");
    // od and do bound each percentage. do is an SQL keyword, and it is accepted on the SQLite side
    // only because every identifier is double-quoted.
    tables << table(QStringLiteral("procenty"), uR"(
        idp int identity, od datetime, do datetime, procent float)");
    tables << table(QStringLiteral("nieodsetki"), uR"(
        ido int identity, id int, od datetime, do datetime)",
                    u"id");
    // One key over rok then miesiac, not two separate indexes.
    tables << table(QStringLiteral("miesiace"), uR"(
        idm int identity, miesiac int, rok int, zamkniety bit, sumag money, sumak money,
        sumap money)",
                    u"rok, miesiac");
    tables << table(QStringLiteral("MiesiaceStudenci"), uR"(
        idms int identity, ids int, miesiac int, rok int, zamkniety bit)",
                    u"ids");
    // Two single-column indexes, one on numer and one on data.
    tables << table(QStringLiteral("poczekalnia"), uR"(
        id int identity, kwota money, data datetime, txt1 varchar, txt2 varchar, numer int)",
                    u"numer; data");
    tables << table(QStringLiteral("wezwania"), uR"(
        idwez int identity, data datetime, idstudenta int, NaKwote money)",
                    u"idstudenta");
    tables << table(QStringLiteral("WezwaniaStudenci"), uR"(
        id int identity, idS int, rodzajWezwania int, kwota money, data datetime)",
                    u"idS");
    // kto is nvarchar(100) here but varchar(100) in historiaorvenda. On SQLite, both become TEXT
    // COLLATE NOCASE.
    tables << table(QStringLiteral("historia"), uR"(
        idhis int identity, idstudenta int, zdarzenie nvarchar, data datetime, kto nvarchar(100),
        NoImport bit, RuleTmp varchar)",
                    u"idstudenta");
    tables << table(QStringLiteral("historiaorvenda"), uR"(
        id int identity, ids int, kto varchar(100), powod varchar, data datetime,
        co varchar(1000))",
                    u"ids");
    tables << table(QStringLiteral("ZestawienieKsiegowosc"), uR"(
        id int identity, iin nvarchar, na varchar, pl nvarchar, kie nvarchar, tryb nvarchar,
        spec nvarchar, saldo money, wp_l money, wp_br money, ob_l money, ob_br money,
        ob_n_l money, ob_n_br money, ids int)");
    // The three report tables are parsed from one text, so their columns are always identical.
    tables << table(QStringLiteral("raport"), reportScratch);
    tables << table(QStringLiteral("raport2"), reportScratch);
    tables << table(QStringLiteral("raport3"), reportScratch);
    tables << table(QStringLiteral("Zaswiadczenia"), uR"(
        IDZaswiadczenia int identity, Numer nvarchar(50), IDStudenta int, Data datetime,
        Rodzaj nvarchar)",
                    u"IDStudenta");
    tables << table(QStringLiteral("artsp"), u"ida int identity, opis nvarchar, indeks nvarchar(100)");
    // lcid has no identity, so SQLite gives it only its implicit rowid. The reference rows insert
    // one row per offered currency, with code holding a Windows locale number.
    tables << table(QStringLiteral("lcid"), u"name nvarchar(100), code int");
    tables << table(QStringLiteral("ObciazeniaWzorcowe"), u"tytul nvarchar, kwota money, lcid int");

    // Tuition definitions.
    tables << table(QStringLiteral("raty"), uR"(
        idraty int identity, idspecjalnosci int, czesne money, data datetime, tytul nvarchar,
        lcid int, rodzaj int, NazwaSpec nvarchar, NazwaKier nvarchar, NazwaTryb nvarchar,
        TytulFaktury nvarchar, kod varchar(50))",
                    u"idspecjalnosci; NazwaSpec, NazwaKier");
    // idi is the identity of RatyInneOpis and an indexed plain int here.
    tables << table(QStringLiteral("RatyInne"), uR"(
        idraty int identity, idi int, lcid int, czesne money, data datetime, tytul nvarchar,
        TytulFaktury nvarchar)",
                    u"idi");
    tables << table(QStringLiteral("RatyInneOpis"), u"idi int identity, opis varchar");
    // RatyZmiany is indexed on the pair NazwaSpec, NazwaKier, the same pair as the second index of
    // raty.
    tables << table(QStringLiteral("RatyZmiany"), uR"(
        idrz int identity, ZaCo varchar, TytulFaktury varchar, NazwaSpec varchar, NazwaKier varchar)",
                    u"NazwaSpec, NazwaKier");
    // Same column shape as CzesneStudent apart from the key and the indexed id column. semestr is
    // varchar(5), as in the grade tables.
    tables << table(QStringLiteral("CzesneSpecjalnosc"), uR"(
        idsc int identity, idspec int, semestr varchar(5), CzesneM money, CzesneS money,
        CzesneR money)",
                    u"idspec");
    tables << table(QStringLiteral("CzesneStudent"), uR"(
        idstc int identity, idstudent int, semestr varchar(5), CzesneM money, CzesneS money,
        CzesneR money)",
                    u"idstudent");
    // The only index is on kod.
    tables << table(QStringLiteral("PromKody"), uR"(
        idk int identity, kod varchar(50), active bit, numerowany bit, nod int, ndo int)",
                    u"kod");

    // Bank statements.
    tables << table(QStringLiteral("Wyciagi"), uR"(
        idwyciagu int identity, data datetime, wyciag ntext, wartosc money, uwagi varchar,
        spr bit, byl bit, numer varchar(50), new bit, csv ntext)",
                    u"data");
    // Ten further registers, each built by statementRegister under its own name with identical
    // columns.
    for (const char *name : {"WyciagiPO", "WyciagStypendia", "WyciagUnia", "WyciagUnia2",
                             "WyciagWolontariat", "WyciagGimnazjum", "WyciagLiceum",
                             "WyciagGNPrzedszkole", "WyciagGNSP", "WyciagPKPrzedszkole"})
        tables << statementRegister(QString::fromLatin1(name));
    // No identity; the only index is on datawyciagu.
    tables << table(QStringLiteral("WyplatyZKonta"), uR"(
        datawyciagu datetime, kwota money, tytul1 varchar, tytul2 varchar, tytul3 varchar,
        przypisane bit, ma bit)",
                    u"datawyciagu");

    // Scholarships.
    tables << table(QStringLiteral("transze"), uR"(
        idtranszy int identity, nazwa varchar, uwagi text, aktywna bit, kod varchar(50))",
                    u"nazwa");
    // idtranszy is the identity of transze and an indexed plain int here.
    tables << table(QStringLiteral("HistoriaTransz"), uR"(
        idht int identity, idtranszy int, kwota money, data datetime)",
                    u"idtranszy");
    // Two single-column indexes, one on idstudenta and one on idTranszyStyp.
    tables << table(QStringLiteral("stypendia"), uR"(
        idstyp int identity, idstudenta int, stypendium varchar, kwota money, polon bit,
        kompensata bit, idTranszyStyp int, DataOd datetime, DataDo datetime)",
                    u"idstudenta; idTranszyStyp");
    // The hyphen in Polon-TypyPomocy forms a valid SQLite table name only because the name is
    // double-quoted.
    tables << table(QStringLiteral("Polon-TypyPomocy"), uR"(
        id int identity, Kod varchar(50), Opis varchar, deleted bit)");
    // No identity; the only index is on ids.
    tables << table(QStringLiteral("StypendiaDane"), u"ids int, konto varchar(50)", u"ids");
    tables << table(QStringLiteral("BGK2"), transferPackage, u"kto");
    tables << table(QStringLiteral("BGK"), transferPackage);
    tables << table(QStringLiteral("RKStypendiow"), uR"(
        idrk int identity, data datetime, opis text, kwota money, kto varchar(100))",
                    u"data");
    // No identity; the one key runs rok then miesiac, the same order as miesiace.
    tables << table(QStringLiteral("SaldoKasyStypendiow"), uR"(
        miesiac int, rok int, saldo money, otwarty int)",
                    u"rok, miesiac");
    // PowodOdmowy is declared with 2000 characters, but SQLite receives it as TEXT without a
    // length.
    tables << table(QStringLiteral("decyzja"), uR"(
        idd int identity, ids int, DataUtw datetime, DataOdb datetime, KtoUtw varchar(100),
        Plik varchar, tresc text, deleted bit, DataDec datetime, czyprzyznano bit, rok int,
        miesiac int, numer int, rodzaj int, nrDecyzji int, odmowic bit, opisS varchar,
        opisP varchar, DataOdwolania datetime, DataZmianyDec datetime, przyznac bit,
        DataPrzeslanki datetime, PowodOdmowy varchar(2000), isNumbering bit)",
                    u"ids");
    // date is used as a column name, and the double quotes on the SQLite side keep it an
    // identifier.
    tables << table(QStringLiteral("doc"), uR"(
        iddoc int identity, ids int, date datetime, fileName varchar, uwagi varchar, opis nvarchar,
        iscert bit, rodzaj int, isstyp bit)",
                    u"ids");
    tables << table(QStringLiteral("wnioski"), uR"(
        IDWniosku int identity, DataZlozenia datetime, Decyzja bit, IDStudenta int,
        Rozpatrzony bit, UwagiDecyzja nvarchar, Wniosek nvarchar, idk int)",
                    u"IDStudenta");
    // The concatenated QString is a temporary that lives until table() returns, which is as long
    // as parseColumnList needs it.
    tables << table(QStringLiteral("oceny"),
                    QStringLiteral("idstudenta int, semestr varchar(5), idprzedmiotu int, ") + gradeColumns,
                    u"idstudenta, semestr");
    tables << table(QStringLiteral("RozniceProgramowe"),
                    QStringLiteral("idstudenta int, semestr varchar(5), przedmiot varchar, ind int, ")
                        + gradeColumns,
                    u"idstudenta, semestr");

    // Study structure, subjects and lecturers.
    tables << table(QStringLiteral("plany"), uR"(
        IDPlanu int identity, NazwaPlanu nvarchar, NazwaPlanuSkrot nvarchar, idMiasta int,
        PoziomStudiow int, sezon nvarchar(50), ukryj bit, nierekrutuj bit, RokRozp int,
        RokZak int, RekrutacjaOd datetime, RekrutacjaDo datetime)");
    // tryby, kierunki and specjalnosci are each indexed on one int column: Plan, Tryb and Kierunek
    // respectively.
    tables << table(QStringLiteral("tryby"), u"IDTrybu int identity, NazwaTrybu nvarchar, Plan int",
                    u"Plan");
    tables << table(QStringLiteral("kierunki"), uR"(
        IDKierunku int identity, NazwaKierunku nvarchar, Tryb int, pKierunekID varchar(50),
        pForma varchar(50), pTytul nvarchar, uruchomienieKod int, nauczyciel bit)",
                    u"Tryb");
    // LCID is upper case here and lcid elsewhere. missingColumns and SQLite both compare column
    // names without regard to case.
    tables << table(QStringLiteral("specjalnosci"), uR"(
        IDSpecjalnosci int identity, NazwaSpecjalnosci nvarchar, Kierunek int, NiePokazuj bit,
        Wylaczona bit, Own bit, NieWyb bit, Skrocona bit, eTer bit, ipa bit, y5 bit,
        Licencjat nvarchar, kodprom2s varchar(50), langs nvarchar, Semestrow varchar(10),
        IOSLogin nvarchar, IOSPass nvarchar, CzesneM money, CzesneS money, CzesneR money,
        CzesneL money, LCID int)",
                    u"Kierunek");
    tables << table(QStringLiteral("miasta"), uR"(
        id int identity, miasto nvarchar(100), litera varchar(10), kraj nvarchar(100))");
    tables << table(QStringLiteral("PoziomStudiow"), uR"(
        idps int identity, NazwaPoziomuStudiow nvarchar, Suffix nvarchar(20))");
    tables << table(QStringLiteral("przedmioty"), u"idprzedmiotu int identity, nazwa nvarchar");
    // One key over idspecjalnosci then semestr.
    tables << table(QStringLiteral("przedmiotywykladowcy"), uR"(
        idwpisu int identity, idprzedmiotu int, idwykladowcy int, idspecjalnosci int,
        semestr varchar(5), rodzaj int, weryfikacja int, iloscgodzin int, ects int)",
                    u"idspecjalnosci, semestr");
    tables << table(QStringLiteral("rodzaj"), u"IDRodzaju int identity, Nazwa nvarchar, skrot nvarchar(20)");
    tables << table(QStringLiteral("zaliczenia"), u"IDZaliczenia int identity, Nazwa nvarchar");
    // jezyk is varchar(20), the same length as jezyk in grupajezykowa. It is the only indexed
    // column.
    tables << table(QStringLiteral("jezyki"), u"jezyk varchar(20), idprzedmiotu int, nazwa nvarchar",
                    u"jezyk");
    tables << table(QStringLiteral("wykladowcyinfo"), uR"(
        idwykladowcy int identity, tytul nvarchar(50), imie nvarchar, nazwisko nvarchar,
        telefon varchar(50), komorka varchar(50), email varchar(100), adres nvarchar,
        kod varchar(20), miasto nvarchar)");
    // The four group tables below have no identity and no index.
    tables << table(QStringLiteral("grupajezykowa"), uR"(
        nazwa nvarchar, semestr varchar(5), idkier int, idlektora int, jezyk varchar(20))");
    tables << table(QStringLiteral("grupycwiczeniowe"), uR"(
        nazwa nvarchar, semestr varchar(5), idspecjalnosci int, idprzedmiotu int, idrodzaju int,
        idwykladowcy int)");
    tables << table(QStringLiteral("grupyf"), uR"(
        nazwa nvarchar, semestr varchar(5), idkierunku int, przedmiot nvarchar, idwykladowcy int)");
    tables << table(QStringLiteral("grupysem"), uR"(
        nazwa nvarchar, semestr varchar(5), idkier int, idwykladowcy int)");

    // Users and service.
    tables << table(QStringLiteral("users"), uR"(
        idusera int identity, username varchar(50), pass varchar(50), pass2 varchar(50), ile int,
        blokada bit, wygasa datetime, fullname nvarchar(100), isAdmin bit, city nvarchar(50),
        LastLogin datetime, phone varchar(20), canreset bit)",
                    u"username");
    // No identity; one key over iduser then idprog.
    tables << table(QStringLiteral("Permission"), u"iduser int, idpername int, idprog int",
                    u"iduser, idprog");
    // The reference rows insert fourteen names in a fixed order, so on a new SQLite file they
    // receive identities 1 to 14.
    tables << table(QStringLiteral("PermissionNames"), u"idpername int identity, pername varchar(50)");
    // Indexed on progname; the reference rows insert this program's single row.
    tables << table(QStringLiteral("programs"), u"idprog int identity, progname varchar(50)",
                    u"progname");
    // No identity and no index. eMessage is ntext, which SQLite declares as TEXT COLLATE NOCASE.
    tables << table(QStringLiteral("errorLog"), uR"(
        eWho nvarchar(100), eMessage ntext, eData datetime, eClass varchar(100))");
    // idstatusu is a plain int. The reference rows set it explicitly to each status's position, 0
    // to 8.
    tables << table(QStringLiteral("statusy"), u"idstatusu int, opis nvarchar(50)");
    tables << table(QStringLiteral("dokumentybiblioteka"), u"data datetime, kwota money");

    // studenci is added last, so its CREATE TABLE comes after every other table's.
    tables << studentTable();
    return tables;
}

} // namespace

const QList<SchemaTable> &mainTables()
{
    // The list is built once, on the first call. C++ runs this initialisation only once even if
    // first calls are concurrent, and the list is const afterwards, so mainTable() can return
    // pointers into it.
    static const QList<SchemaTable> tables = buildMainTables();
    return tables;
}

const QList<SchemaTable> &messageTables()
{
    // The message database has one table, Message2, with one key over city then idparent.
    static const QList<SchemaTable> tables{table(QStringLiteral("Message2"), uR"(
        id int identity, Temat nvarchar, Tresc ntext, Data datetime, public int, Autor nvarchar,
        idreply int, idparent int, status varchar(10), city nvarchar(50), ikey int)",
                                                 u"city, idparent")};
    return tables;
}

} // namespace Schema
