// SPDX-License-Identifier: GPL-3.0-or-later
// The publisher's signing tool; scripts/sign-update builds and runs it and
// describes its use. It builds the signed message with the program's own
// function, so what is signed here is exactly what an update is checked
// against. The secret key is read from standard input and never written
// anywhere.

#include "shell/update/UpdateInfo.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sodium.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int usage()
{
    std::fputs("usage: sign-update --new-key\n"
               "       sign-update [--message] [--name NAME] FILE VERSION [RUNPARAMS] "
               "< secret-key\n",
               stderr);
    return 2;
}

int fail(const QString& text)
{
    std::fprintf(stderr, "sign-update: %s\n", qPrintable(text));
    return 1;
}

QByteArray base64(const unsigned char* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).toBase64();
}

int newKey()
{
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    QByteArray secret = base64(sk, sizeof sk);
    std::printf("public=%s\nsecret=%s\n", base64(pk, sizeof pk).constData(), secret.constData());
    sodium_memzero(sk, sizeof sk);
    sodium_memzero(secret.data(), static_cast<std::size_t>(secret.size()));
    return 0;
}

// A value of a META item runs to the next double quote, so it cannot hold one.
QByteArray item(const char* name, const QString& value)
{
    return QByteArray("<META HTTP-EQUIV=\"") + name + "\" CONTENT=\"" + value.toUtf8() + "\">\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (sodium_init() < 0)
        return fail(QStringLiteral("libsodium does not start"));
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args == QStringList{QStringLiteral("--new-key")})
        return newKey();

    const bool messageOnly = args.removeAll(QStringLiteral("--message")) > 0;
    QString name;
    if (const qsizetype at = args.indexOf(QStringLiteral("--name")); at >= 0) {
        if (at + 1 >= args.size())
            return usage();
        name = args.takeAt(at + 1);
        args.removeAt(at);
    }
    if (args.size() < 2 || args.size() > 3 || args.first().startsWith(QLatin1Char('-')))
        return usage();
    const QString path = args.at(0);
    const QString version = args.at(1);
    const QString runParams = args.value(2);
    if (name.isEmpty())
        name = QFileInfo(path).fileName();
    if (name.contains(QLatin1Char('/')) ||
        pellatra::updateFileName(QUrl(QStringLiteral("https://h/") + name)) != name)
        return fail(QStringLiteral("the file name %1 cannot be the end of an address").arg(name));
    for (const QString& v : {name, version, runParams}) {
        if (v.contains(QLatin1Char('"')))
            return fail(QStringLiteral("a double quote cannot stand in an item of the page"));
    }
    if (version.trimmed().isEmpty())
        return fail(QStringLiteral("the version is empty"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray sha256 = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    const std::optional<QByteArray> message =
        pellatra::updateSignedMessage(sha256, name, version, runParams);
    if (!message)
        return fail(QStringLiteral("a value holds a line break"));
    if (messageOnly) {
        std::fwrite(message->constData(), 1, static_cast<std::size_t>(message->size()), stdout);
        return 0;
    }

    std::string line;
    std::getline(std::cin, line);
    auto secret = QByteArray::fromBase64Encoding(QByteArray::fromStdString(line).trimmed(),
                                                 QByteArray::AbortOnBase64DecodingErrors);
    sodium_memzero(line.data(), line.size());
    if (!secret || secret.decoded.size() != crypto_sign_SECRETKEYBYTES)
        return fail(QStringLiteral("standard input holds no secret key (base64, one line)"));
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(message->constData()),
                         static_cast<unsigned long long>(message->size()),
                         reinterpret_cast<const unsigned char*>(secret.decoded.constData()));
    sodium_memzero(secret.decoded.data(), static_cast<std::size_t>(secret.decoded.size()));

    QByteArray out = item("version", version);
    if (!runParams.isEmpty())
        out += item("runparams", runParams);
    out += item("signature", QString::fromLatin1(base64(sig, sizeof sig)));
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return 0;
}
