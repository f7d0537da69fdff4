/*
 * Builds an archive of one encrypted entry in memory and returns its bytes. The entry is added to
 * an archive over a libzip buffer source, closing the archive compresses and encrypts it into that
 * buffer, and the same source is then reopened and read back. A libzip failure on the way ends in
 * an Exception, raised by one of two helpers depending on whether an archive is still open and has
 * to be discarded.
 */
#include "server/ProtectedZip.h"

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"

#include <zip.h>

#include <memory>

namespace ProtectedZip {
namespace {

[[noreturn]] void Fail(const char* what, zip_error_t* error)
{
    const QString reason = error ? QString::fromUtf8(zip_error_strerror(error)) : QString();
    throw Exception(QString("The archive could not be ") + what + (reason.isEmpty() ? "" : ": " + reason));
}

/// Gives up on an archive still open, with its reason.
[[noreturn]] void Abandon(const char* what, zip_t* archive)
{
    // The text belongs to the archive, so it is copied before zip_discard frees it.
    const QString reason = QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
    zip_discard(archive);
    throw Exception(QString("The archive could not be ") + what + ": " + reason);
}

} // namespace

QByteArray Make(const QString& fileName, const QByteArray& contents, const QString& password)
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into a buffer of its own, which it keeps past its close so that it can be read back.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error), &zip_source_free);
    if (!buffer)
        Fail("made", &error);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive)
        Fail("made", &error);
    // Closing the archive releases its source; this extra reference keeps the buffer alive for
    // reading and for the unique_ptr to free.
    zip_source_keep(buffer.get());

    const QByteArray name = fileName.toUtf8();
    const QByteArray secret = password.toUtf8();
    // The final 0 leaves the bytes with the caller: libzip reads them only at zip_close, so
    // `contents` must stay unchanged until then.
    zip_source_t* file = zip_source_buffer(archive, contents.constData(), zip_uint64_t(contents.size()), 0);
    const zip_int64_t index = file ? zip_file_add(archive, name.constData(), file, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // A source that was not added still belongs to this function; once added, the archive
        // frees it.
        zip_source_free(file);
        Abandon("made", archive);
    }
    if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 9) != 0 ||
        zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, secret.constData()) != 0 ||
        zip_file_set_mtime(archive, zip_uint64_t(index), time_t(Clock::UnixMilliseconds() / 1000), 0) != 0)
        Abandon("encrypted", archive);
    if (zip_close(archive) != 0)
        Abandon("written", archive);

    zip_stat_t written;
    zip_stat_init(&written);
    if (zip_source_stat(buffer.get(), &written) != 0 || zip_source_open(buffer.get()) != 0)
        Fail("read back", zip_source_error(buffer.get()));
    QByteArray bytes(qsizetype(written.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), written.size);
    zip_source_close(buffer.get());
    if (read != zip_int64_t(written.size))
        Fail("read back", zip_source_error(buffer.get()));
    return bytes;
}

} // namespace ProtectedZip
