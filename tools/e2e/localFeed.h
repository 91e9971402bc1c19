#pragma once
// The firmware feed on a local http server: a folder the run writes the update casts into,
// served for the whole run. No ban list and no forced updates.

#include "platform/net/testing/HttpTestServer.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace e2e {

class LocalFeed {
public:
    LocalFeed();

    // The address the settings name as the feed base.
    QString baseGet() const;
    // The family's cast ("px420", "telmoone") offers this one version, with English notes.
    void castWrite(const QString& family, const QString& version);

private:
    QTemporaryDir folder_;
    std::unique_ptr<net::test::HttpTestServer> server_;
};

} // namespace e2e
