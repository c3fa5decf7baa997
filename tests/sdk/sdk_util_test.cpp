/*
 * Runs the SDK's RSA service, URL encoder and form posts against freshly generated keys and a
 * sandbox HTTP host. KeyText turns an OpenSSL key into the Base64 text the RSA service takes, and
 * the writer passed to it picks the DER layout. The post tests check what the host received.
 */
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "core/base64.h"
#include "sandbox/http/http_host.h"
#include "sdk/util/qn_http_mgrs.h"
#include "sdk/util/qn_rsa_crypto_service.h"
#include "sdk/util/qn_text_codecs.h"
#include "support/harness.h"

namespace wm {
namespace {

using SdkUtilities = test::GuiTest;

// The i2d writers return the length when given null, then fill the buffer on a second call. They
// also move the pointer they are given past the last byte, so it has to be a separate variable.
std::string KeyText(const EVP_PKEY* key, decltype(i2d_PUBKEY) write) {
    std::string der(static_cast<std::size_t>(write(key, nullptr)), '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(der.data());
    write(key, &bytes);
    return Base64::Encode(der);
}

TEST_F(SdkUtilities, RsaTakesOneBlockAndRefusesBadKeys) {
    const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(1024), EVP_PKEY_free);
    const QNRSACryptoService rsa(KeyText(key.get(), i2d_PrivateKey), KeyText(key.get(), i2d_PUBKEY));
    // A 1024-bit key gives a block of 128 bytes, of which PKCS #1 padding takes at least 11, so
    // 117 fit and 118 must throw.
    const std::string longest(117, 'a');
    EXPECT_EQ(rsa.decrypt(rsa.encrypt(longest)), longest);
    EXPECT_THROW(rsa.encrypt(longest + "a"), Error);
    EXPECT_THROW(QNRSACryptoService("", "MAA=").encrypt("a"), Error);
    EXPECT_THROW(QNRSACryptoService("MII=", ""), Error);
}

int WritePkcs8(const EVP_PKEY* key, unsigned char** out) {
    const std::shared_ptr<PKCS8_PRIV_KEY_INFO> info(EVP_PKEY2PKCS8(key), PKCS8_PRIV_KEY_INFO_free);
    return i2d_PKCS8_PRIV_KEY_INFO(info.get(), out);
}

// Only one layout of each key is read, although the library would read others.
TEST_F(SdkUtilities, RsaReadsOnlyItsOwnKeyLayouts) {
    const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(1024), EVP_PKEY_free);
    EXPECT_THROW(QNRSACryptoService(KeyText(key.get(), WritePkcs8), ""), Error);
    // Its inner lengths are in short form.
    const std::shared_ptr<EVP_PKEY> small(EVP_RSA_gen(880), EVP_PKEY_free);
    // The 110-byte modulus, its sign byte and the exponent make 118 bytes of DER, below the 128
    // from which a length needs more than one byte.
    EXPECT_THROW(QNRSACryptoService("", KeyText(small.get(), i2d_PUBKEY)).encrypt("a"), Error);
}

TEST_F(SdkUtilities, ABlockingPostWritesItsBodyInTheGivenEncoding) {
    sandbox::HttpHost server;
    server.Route("/", [](const sandbox::WebRequest&) { return sandbox::WebReply{}; });
    QNHttpPostMgr& post = QNHttpPostMgr::Instance();
    const HttpFields fields = {{"a", "é"}};
    EXPECT_THROW(post.CreatePostHttpResponse(server.Url() + "/a", fields, {}, {}, ""), Error);
    post.CreatePostHttpResponse(server.Url() + "/a", fields, {}, {}, "UTF-16LE");
    std::string expected;
    for (const char byte : Http::EncodeForm(fields)) {
        expected += {byte, '\0'};
    }
    // The call that threw must have sent nothing, or there would be two requests.
    ASSERT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(server.Requests().front().body, expected);
}

TEST_F(SdkUtilities, EveryByteIsEscaped) {
    EXPECT_EQ(QNURLCodeMgr::Encode("a\né"), "%61%0a%c3%a9");
}

TEST_F(SdkUtilities, APostGivesUpAfterItsRetries) {
    sandbox::HttpHost server;
    server.Route("/", [](const sandbox::WebRequest&) { return sandbox::WebReply{}; });
    HoldClockWhile([] { return Http::UnansweredCount() > 0; });
    int failures = 0;
    QNHttpPostMgr::Instance().HttpPost(
        server.Url() + "/a", {}, [](const std::string&) { FAIL(); }, [&] { ++failures; }, 2);
    Step(5);
    EXPECT_EQ(failures, 1);
    // The first attempt and two retries make three requests, yet the failure callback runs once.
    EXPECT_EQ(server.Requests().size(), 3U);
}

}  // namespace
}  // namespace wm
