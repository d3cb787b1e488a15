// A word-processor package (a zip archive) read from memory with libzip, guarded against what
// a hostile file can hold: damaged or truncated archives, encrypted entries, and entries that
// unpack to far more than they occupy. A new package is written with some entries replaced and
// every other entry copied as it is stored, byte for byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct PackageLimits {
    qint64 totalUnpacked = qint64{512} << 20;  // all entries together
    qint64 entryRatioFrom = qint64{1} << 20;   // entries at least this large unpacked...
    qint64 entryRatio = 200;                   // ...may unpack to at most this many times their size
};

class ZipPackage {
public:
    ZipPackage();
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // Opens the archive in `bytes` (which must outlive this object) and checks its directory:
    // false with the reason when it is damaged, encrypted or too large unpacked.
    bool open(const QByteArray& bytes, const PackageLimits& limits, QString* error);

    const std::vector<QString>& names() const { return names_; }
    // An entry's size unpacked, as the directory gives it; 0 for no such entry.
    qint64 unpackedSize(const QString& name) const;
    bool contains(const QString& name) const;
    // An entry's bytes, checked against the size its directory gives and the limits; nothing
    // with the reason on failure.
    std::optional<QByteArray> read(const QString& name, QString* error);

    // The package with these entries' bytes replaced (compressed), the others copied as stored.
    std::optional<QByteArray> withReplaced(const std::map<QString, QByteArray>& replaced, QString* error) const;

private:
    struct Archive;
    std::unique_ptr<Archive> archive_;
    const QByteArray* bytes_ = nullptr;
    PackageLimits limits_;
    std::vector<QString> names_;
    std::map<QString, qint64> sizes_;
    qint64 unpacked_ = 0;  // read so far
};
