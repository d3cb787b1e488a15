/*
 * Reads a word-processor package from memory with libzip and writes a copy with some entries
 * replaced. open() opens the archive read-only without copying, checks every directory entry for
 * encryption and for the unpacked-size limits, and records names and sizes; it must succeed before
 * read() or withReplaced(), which use the archive and the remembered bytes. read() unpacks one
 * entry, checks it against its directory size and adds it to a running total that is kept across
 * calls. withReplaced() opens a separate writable copy, swaps in the new entries, closes it, and
 * reads the finished archive back out of its source.
 */
#include "ZipPackage.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Owns the read-only archive; zip_discard releases it without writing anything back.
struct ZipPackage::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

namespace {

QString zipErrorText(zip_error_t* error) { return QString::fromUtf8(zip_error_strerror(error)); }

QString damaged(const QString& why) { return QStringLiteral("the package is damaged or truncated (%1)").arg(why); }

// Opens a libzip archive on a source over `bytes`: copy-free to read; to be written, a copy that
// libzip owns. Writing back into a buffer source, libzip keeps an unchanged start of the archive
// by sharing that buffer's memory with the new one, and later frees it (libzip 1.7 crashes on
// memory it was only lent).
zip_t* openArchive(const QByteArray& bytes, int flags, zip_source_t** sourceOut, QString* error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    // Without ZIP_RDONLY libzip may write the archive back into the source, so it needs a copy it
    // may free.
    const bool writing = (flags & ZIP_RDONLY) == 0;
    const void* data = bytes.constData();
    if (writing) {
        // At least one byte is asked for, so an empty input still gets a non-null block and is not
        // mistaken for running out of memory.
        void* copy = std::malloc(static_cast<std::size_t>(std::max<qsizetype>(bytes.size(), 1)));
        if (!copy) {
            *error = QStringLiteral("out of memory");
            return nullptr;
        }
        std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        data = copy;
    }
    // The last-but-one argument tells libzip whether to free the data with the source: 1 for the
    // copy, 0 for the lent bytes.
    zip_source_t* source = zip_source_buffer_create(data, static_cast<zip_uint64_t>(bytes.size()), writing ? 1 : 0, &zerr);
    if (!source) {
        // The source was never made, so the copy is still ours to free.
        if (writing) std::free(const_cast<void*>(data));
        *error = damaged(zipErrorText(&zerr));
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_t* zip = zip_open_from_source(source, flags, &zerr);
    // ZIP_ER_NOZIP without the local-header signature means not a zip; with the signature it means
    // a damaged archive with "no central directory"; any other error is reported as damaged with
    // libzip's own text.
    if (!zip) {
        // A file that starts as a zip archive but has no directory at its end was cut short.
        const bool startsAsZip = bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
        *error = zip_error_code_zip(&zerr) == ZIP_ER_NOZIP && !startsAsZip
                     ? QStringLiteral("the file is not a zip package")
                     : damaged(startsAsZip && zip_error_code_zip(&zerr) == ZIP_ER_NOZIP
                                   ? QStringLiteral("no central directory")
                                   : zipErrorText(&zerr));
        // The source was not taken over by an archive, so it is freed here.
        zip_source_free(source);
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_error_fini(&zerr);
    if (sourceOut) *sourceOut = source;
    return zip;
}

}  // namespace

ZipPackage::ZipPackage() = default;
ZipPackage::~ZipPackage() = default;

bool ZipPackage::open(const QByteArray& bytes, const PackageLimits& limits, QString* error) {
    // Only a pointer is kept: withReplaced() copies these bytes again later, so they must stay
    // alive.
    bytes_ = &bytes;
    limits_ = limits;
    // ZIP_CHECKCONS makes libzip check the directory for consistency while opening.
    zip_t* zip = openArchive(bytes, ZIP_RDONLY | ZIP_CHECKCONS, nullptr, error);
    if (!zip) return false;
    archive_ = std::make_unique<Archive>();
    archive_->zip = zip;
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
            *error = damaged(QString::fromUtf8(zip_strerror(zip)));
            return false;
        }
        const QString name = QString::fromUtf8(st.name);
        // The encryption method is trusted only when libzip marks it valid; one encrypted entry
        // refuses the whole package.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            *error = QStringLiteral("the document is protected by a password (entry %1 is encrypted)").arg(name);
            return false;
        }
        const qint64 size = static_cast<qint64>(st.size);
        const qint64 packed = static_cast<qint64>(st.comp_size);
        declared += size;
        // `declared` adds up each entry's directory size. A size too large for qint64 turns
        // negative after the cast and is refused too. With the default limit the message reads
        // "more than 512 MB" (512 << 20 shifted back by 20).
        if (size < 0 || declared > limits.totalUnpacked) {
            *error = QStringLiteral("the package unpacks to more than %1 MB").arg(limits.totalUnpacked >> 20);
            return false;
        }
        // Only entries of at least entryRatioFrom are tested, and a packed size of 0 counts as 1.
        // For example, 300 MB packed into 1 MB exceeds 200 times 1 MB, so it is refused as "300
        // times its size".
        if (size >= limits.entryRatioFrom && size > limits.entryRatio * std::max<qint64>(packed, 1)) {
            *error = QStringLiteral("entry %1 unpacks to %2 times its size: refused as a zip bomb")
                         .arg(name)
                         .arg(size / std::max<qint64>(packed, 1));
            return false;
        }
        // names_ keeps directory order. With duplicate names, names_ holds both and sizes_ keeps
        // the later size.
        names_.push_back(name);
        sizes_[name] = size;
    }
    return true;
}

bool ZipPackage::contains(const QString& name) const {
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

qint64 ZipPackage::unpackedSize(const QString& name) const {
    const auto it = sizes_.find(name);
    return it == sizes_.end() ? 0 : it->second;
}

std::optional<QByteArray> ZipPackage::read(const QString& name, QString* error) {
    // Valid only after open() succeeded.
    zip_t* zip = archive_->zip;
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t st;
    if (zip_stat(zip, utf8.constData(), 0, &st) != 0) {
        *error = QStringLiteral("the package has no entry %1").arg(name);
        return std::nullopt;
    }
    const qint64 size = static_cast<qint64>(st.size);
    // unpacked_ counts only entries read successfully, so reading the same entry twice counts it
    // twice.
    if (unpacked_ + size > limits_.totalUnpacked) {
        *error = QStringLiteral("the package unpacks to more than %1 MB").arg(limits_.totalUnpacked >> 20);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(zip, st.index, 0);
    if (!file) {
        *error = damaged(QString::fromUtf8(zip_strerror(zip)));
        return std::nullopt;
    }
    // One byte more than the directory says, to catch an entry that unpacks to more.
    QByteArray data(size + 1, Qt::Uninitialized);
    qint64 got = 0;
    // Reads until the buffer is full or zip_fread returns 0. If the directory says 10, the buffer
    // holds 11: an entry giving 11 or 9 bytes leaves got ≠ 10 and is refused.
    while (got < data.size()) {
        const zip_int64_t n = zip_fread(file, data.data() + got, static_cast<zip_uint64_t>(data.size() - got));
        if (n < 0) {
            *error = damaged(QString::fromUtf8(zip_file_strerror(file)));
            zip_fclose(file);
            return std::nullopt;
        }
        if (n == 0) break;
        got += n;
    }
    zip_fclose(file);
    if (got != size) {
        *error = damaged(QStringLiteral("entry %1 does not hold the size its directory gives").arg(name));
        return std::nullopt;
    }
    // Drops the spare byte. The total grows only once the entry has checked out.
    data.truncate(size);
    unpacked_ += size;
    return data;
}

std::optional<QByteArray> ZipPackage::withReplaced(const std::map<QString, QByteArray>& replaced,
                                                    QString* error) const {
    // With nothing to replace, the original bytes are returned as they are.
    if (replaced.empty()) return *bytes_;
    // libzip writes a changed archive back into its source: a buffer source holding a copy.
    zip_source_t* source = nullptr;
    zip_t* zip = openArchive(*bytes_, 0, &source, error);
    if (!zip) return std::nullopt;
    // An extra reference keeps the source alive after zip_close or zip_discard, so the written
    // archive can be read back out of it. For the same reason every path must free it once more,
    // as fail() does.
    zip_source_keep(source);
    auto fail = [&](const QString& why) -> std::optional<QByteArray> {
        *error = QStringLiteral("cannot write the package: %1").arg(why);
        zip_discard(zip);
        zip_source_free(source);
        return std::nullopt;
    };
    for (const auto& [name, data] : replaced) {
        const zip_int64_t index = zip_name_locate(zip, name.toUtf8().constData(), 0);
        if (index < 0) return fail(QStringLiteral("no entry %1").arg(name));
        // With 0 as the last argument libzip only borrows the map's data, which stays alive until
        // zip_close below has written it.
        zip_source_t* entry = zip_source_buffer(zip, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        if (!entry || zip_file_replace(zip, static_cast<zip_uint64_t>(index), entry, 0) != 0) {
            if (entry) zip_source_free(entry);
            return fail(QString::fromUtf8(zip_strerror(zip)));
        }
        // Only replaced entries are set to deflate; the others keep their stored form. The result
        // of this call is not checked.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    // zip_close writes the new archive into the source. If it fails, the archive is still open, so
    // fail() discards it.
    if (zip_close(zip) != 0) return fail(QString::fromUtf8(zip_strerror(zip)));
    QByteArray out;
    zip_stat_t st;
    // The source now holds the finished archive; stat gives its size so that it can be read in one
    // call.
    if (zip_source_open(source) != 0 || zip_source_stat(source, &st) != 0) {
        zip_source_free(source);
        *error = QStringLiteral("cannot write the package");
        return std::nullopt;
    }
    out.resize(static_cast<qsizetype>(st.size));
    const zip_int64_t n = zip_source_read(source, out.data(), st.size);
    zip_source_close(source);
    zip_source_free(source);
    // A short read counts as failure; the source has already been freed.
    if (n != static_cast<zip_int64_t>(st.size)) {
        *error = QStringLiteral("cannot write the package");
        return std::nullopt;
    }
    return out;
}
