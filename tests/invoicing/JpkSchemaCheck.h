#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>

// Validates a JPK_VAT(3) file against the official schema kept beside this
// file (jpk_vat3/) with xmllint, offline. Empty when the file is valid, else
// what xmllint said.
inline QString jpkSchemaErrors(const QString &file)
{
    const QString schemas = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("jpk_vat3"));
    QProcess xmllint;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XML_CATALOG_FILES"), schemas + QStringLiteral("/catalog.xml"));
    xmllint.setProcessEnvironment(environment);
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--nonet"), QStringLiteral("--noout"),
                                              QStringLiteral("--schema"),
                                              schemas + QStringLiteral("/Schemat_JPK_VAT(3)_v1-1.xsd"), file});
    if (!xmllint.waitForFinished(30'000))
        return QStringLiteral("xmllint did not run: ") + xmllint.errorString();
    const QString said = QString::fromUtf8(xmllint.readAll());
    return xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0 ? QString() : said;
}
