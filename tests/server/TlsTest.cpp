/*
 * Runs an HttpFront with a freshly made certificate before a GameServer and asks the same port
 * over TLS and over plain HTTP. Run occupies a thread of its own while the test sends requests,
 * and Stop has to come before the join, which waits for Run to return. The last checks need no
 * running front, since the constructor itself has to throw.
 */
#include "server/HttpFront.h"
#include "server/TestClient.h"
#include "support/Testing.h"

#include <QDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <thread>

namespace {

/// A self-signed certificate for 127.0.0.1 and its key, as PEM files in `folder`.
void WriteCertificate(const QString& folder)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    // Valid from now for 3600 seconds, so it is made anew for each run.
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Naming the subject as issuer and signing with its own key makes it self-signed. The
    // signature covers the fields, so it comes after all of them are set.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    FILE* file = fopen(QDir(folder).filePath("cert.pem").toUtf8().constData(), "w");
    PEM_write_X509(file, certificate);
    fclose(file);
    file = fopen(QDir(folder).filePath("key.pem").toUtf8().constData(), "w");
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    fclose(file);
    // The certificate holds its own reference to the key, so both are released here. The name
    // belongs to the certificate and is not freed separately.
    X509_free(certificate);
    EVP_PKEY_free(key);
}

} // namespace

TEST(HttpFront, WithACertificateItSpeaksTlsAndNothingElse)
{
    const QString folder = TemporaryFolder();
    WriteCertificate(folder);
    GameServer server(QDir(folder).filePath("server"));
    HttpFront front(server, {.cert = QDir(folder).filePath("cert.pem"), .key = QDir(folder).filePath("key.pem")});
    std::thread serving([&] { front.Run(); });
    EXPECT_TRUE(server.BaseUrl().startsWith("https://127.0.0.1:"));

    httplib::SSLClient secure("127.0.0.1", front.Port());
    // No authority vouches for a self-signed certificate, so the client would otherwise reject the
    // connection.
    secure.enable_server_certificate_verification(false);
    const auto categories = secure.Get("/helpdesk/api/v2/help_center/en-us/categories.json");
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->status, 200);
    EXPECT_TRUE(categories->body.starts_with("{\"categories\":"));
    const auto poll = secure.Post("/push/poll", {{"push-token", "nobody"}}, "", "text/plain");
    ASSERT_TRUE(poll);
    EXPECT_EQ(poll->status, 403);

    httplib::Client plain("127.0.0.1", front.Port());
    plain.set_read_timeout(3);
    const auto refused = plain.Get("/helpdesk/api/v2/help_center/en-us/categories.json");
    // No answer at all and any status other than 200 both count as refused; the timeout above
    // keeps a silent server from holding up the test.
    EXPECT_FALSE(refused && refused->status == 200);

    front.Stop();
    serving.join();

    // A key that cannot be read stops the server before it listens; off loopback it needs one at all.
    EXPECT_THROW(HttpFront(server, {.cert = QDir(folder).filePath("cert.pem"), .key = folder + "/missing.pem"}),
                 Exception);
    EXPECT_THROW(HttpFront(server, {.listen = "0.0.0.0"}), Exception);
}
