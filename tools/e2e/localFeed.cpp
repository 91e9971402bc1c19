#include "tools/e2e/localFeed.h"

#include <QDir>
#include <QFile>

namespace e2e {

namespace {

void fileWrite(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
}

} // namespace

LocalFeed::LocalFeed() : server_(std::make_unique<net::test::HttpTestServer>(folder_.path().toStdString())) {}

QString LocalFeed::baseGet() const {
    return QString::fromStdString(server_->url("{http}/files"));
}

void LocalFeed::castWrite(const QString& family, const QString& version) {
    const QString folder = baseGet() + QLatin1Char('/') + family;
    const QString notes = QStringLiteral("notes-%1-en.txt").arg(version);
    fileWrite(QDir(folder_.path()).filePath(family + QLatin1Char('/') + notes),
              QStringLiteral("What is new in %1.").arg(version));
    fileWrite(QDir(folder_.path()).filePath(family + QStringLiteral("/updtcast.xml")),
              QStringLiteral("<updateCast><item version='%1' url='%2/%1.hex' length='4' type='2'>"
                             "<notes lang='en' url='%2/%3'/></item></updateCast>")
                  .arg(version, folder, notes));
}

} // namespace e2e
