/*
 * Runs a throwaway SMTP server for tests. The constructor makes a temporary folder, creates a
 * self-signed certificate in it with `openssl`, writes the embedded aiosmtpd script there and
 * starts it with python3. It then waits until the script writes the `port` file. The script saves
 * each accepted message as a numbered JSON file, which `received()` reads back. The destructor
 * closes the script's standard input, which is what makes it stop listening.
 */
#include "SmtpStandIn.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <stdexcept>

namespace {

// argv: folder, account, password. Writes "port" once the server listens and
// each message as messages/NNNNN.json; ends when its standard input closes.
constexpr char serverScript[] = R"PY(
import base64, json, os, socket, ssl, sys
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

folder, account, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
messages = os.path.join(folder, "messages")
os.makedirs(messages, exist_ok=True)

def write(path, data):
    with open(path + ".tmp", "w") as f:
        f.write(data)
    os.replace(path + ".tmp", path)

def authenticate(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == account and auth_data.password == password
    return AuthResult(success=ok, handled=False)

class Keeper:
    count = 0
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("nieznany@"):
            return "550 5.1.1 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"
    async def handle_DATA(self, server, session, envelope):
        Keeper.count += 1
        write(os.path.join(messages, "%05d.json" % Keeper.count), json.dumps({
            "from": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "content": base64.b64encode(envelope.original_content).decode(),
            "clientPort": session.peer[1],
        }))
        return "250 OK"

tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
tls.load_cert_chain(os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem"))

for attempt in range(5):
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    controller = Controller(Keeper(), hostname="127.0.0.1", port=port, tls_context=tls,
                            require_starttls=True, authenticator=authenticate,
                            auth_required=True, auth_require_tls=True)
    try:
        controller.start()
        break
    except Exception as error:
        last = error
else:
    raise SystemExit("cannot listen: %s" % last)

write(os.path.join(folder, "port"), str(port))
sys.stdin.read()
controller.stop()
)PY";

// Merges standard error into the output so that a failure message carries whatever the program
// printed. Any timeout, crash or non-zero exit throws with the program name, Qt's error string and
// that output.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(("SmtpStandIn: " + program + QStringLiteral(" failed: ")).toStdString()
                                 + (process.errorString() + QLatin1Char(' ')).toStdString()
                                 + process.readAll().toStdString());
    return process.readAll();
}

} // namespace

// The certificate and key must exist before the script starts, because the script loads `cert.pem`
// and `key.pem` from the folder as soon as it runs.
SmtpStandIn::SmtpStandIn(const QString &account, const QString &password)
{
    if (!m_dir.isValid())
        throw std::runtime_error("SmtpStandIn: no temporary folder");
    const QDir dir(m_dir.path());
    run(QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
         QStringLiteral("-addext"), QStringLiteral("subjectAltName=DNS:localhost"), QStringLiteral("-keyout"),
         dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"), dir.filePath(QStringLiteral("cert.pem"))});

    QFile script(dir.filePath(QStringLiteral("server.py")));
    if (!script.open(QIODevice::WriteOnly) || script.write(serverScript) < 0)
        throw std::runtime_error("SmtpStandIn: cannot write the server script");
    script.close();

    // Channels are kept separate so that standard error can be quoted in the exceptions below.
    // Standard input is left open, because the script blocks reading it until the destructor
    // closes it.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"), {script.fileName(), m_dir.path(), account, password});
    if (!m_process.waitForStarted(10000))
        throw std::runtime_error("SmtpStandIn: /usr/bin/python3 does not start: " + m_process.errorString().toStdString());

    QFile portFile(dir.filePath(QStringLiteral("port")));
    // Polls every 50 ms for up to 15 seconds. The script writes the port to a temporary name and
    // renames it, so once the file exists it holds the whole number. An early exit of the script
    // is reported with its standard error, for example when aiosmtpd is missing.
    const QDeadlineTimer deadline(15000);
    while (!portFile.exists()) {
        if (m_process.waitForFinished(50) || m_process.state() == QProcess::NotRunning)
            throw std::runtime_error("SmtpStandIn: the server ended (is python3-aiosmtpd installed? "
                                     "scripts/install-deps installs it): "
                                     + m_process.readAllStandardError().toStdString());
        if (deadline.hasExpired()) {
            m_process.kill();
            m_process.waitForFinished(3000);
            throw std::runtime_error("SmtpStandIn: the server did not start listening in time: "
                                     + m_process.readAllStandardError().toStdString());
        }
    }
    if (!portFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("SmtpStandIn: cannot read the server's port");
    // The file holds only the decimal port, so trimming and `toInt` are enough.
    m_port = portFile.readAll().trimmed().toInt();
}

// Closing standard input ends the script's blocking read, so it stops the controller and exits. If
// it does not exit within five seconds, it is killed.
SmtpStandIn::~SmtpStandIn()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString SmtpStandIn::certificateFile() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("cert.pem"));
}

// The script names files with a five-digit counter padded with zeros, so sorting by name gives
// arrival order. Files that cannot be opened are skipped. The content was stored as base64 and is
// decoded back to the exact bytes received.
QList<SmtpStandIn::Message> SmtpStandIn::received() const
{
    QList<Message> messages;
    QDir folder(QDir(m_dir.path()).filePath(QStringLiteral("messages")));
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        Message message;
        message.from = json.value(QStringLiteral("from")).toString().toUtf8();
        for (const QJsonValue &recipient : json.value(QStringLiteral("recipients")).toArray())
            message.recipients.append(recipient.toString().toUtf8());
        message.content = QByteArray::fromBase64(json.value(QStringLiteral("content")).toString().toLatin1());
        message.clientPort = json.value(QStringLiteral("clientPort")).toInt();
        messages.append(message);
    }
    return messages;
}
