// The sign-in provider's signing key: made once, kept owner-only, the same after a
// restart, and a damaged key file stops the start instead of being trusted or replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "peer/signin/SignInProviderService.h"

namespace peer {
namespace {

// Gives each test a directory named after the process id and removes it with its key files
// afterwards. dir_ has a member initialiser, so it is set before the constructor body uses it.
class SignInProviderKeyTest : public ::testing::Test {
 protected:
  SignInProviderKeyTest() { std::filesystem::create_directories(dir_); }
  ~SignInProviderKeyTest() override { std::filesystem::remove_all(dir_); }
  SignInProviderOptions At(const std::string& name) {
    SignInProviderOptions options;
    options.keyPath = (dir_ / name).string();
    return options;
  }
  const std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("signin-key-" + std::to_string(getpid()));
};

TEST_F(SignInProviderKeyTest, TheKeyIsMadeOnceOwnerOnlyAndSurvivesARestart) {
  const auto options = At("signin.key");
  std::string publicKey, token;
  {
    // The block destroys the first service, so the second can get the same key only from the file.
    SignInProviderService first(options);
    publicKey = first.publicKey();
    token = first.Issue("fb-1001", "FACEBOOK");
  }
  struct stat st {};
  ASSERT_EQ(stat(options.keyPath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(options.keyPath + ".new"));

  // Widens the mode, so the check further down shows that loading a key tightens it too, not just
  // making one.
  chmod(options.keyPath.c_str(), 0644);
  SignInProviderService again(options);
  EXPECT_EQ(again.publicKey(), publicKey);
  EXPECT_EQ(SignInToken::Check(token, again.publicKey(), SignInToken::Now()), TokenCheck::Valid);
  ASSERT_EQ(stat(options.keyPath.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "a key file left open is closed again";

  EXPECT_NE(SignInProviderService().publicKey(), publicKey) << "without a file, a key of its own";
}

TEST_F(SignInProviderKeyTest, ADamagedKeyFileStopsTheStart) {
  // Each text fails at some step of the load: the prefix, the base64 decoding or the 32-byte
  // length. "rsa:AAAA" lacks the prefix, and eight base64 characters ending in one '=' hold just 5
  // bytes.
  const std::string cases[] = {"", "ed25519:", "ed25519:not base64!", "ed25519:c2hvcnQ=", "rsa:AAAA", std::string(44, 'A')};
  for (const auto& text : cases) {
    const auto options = At("damaged.key");
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the service reads it.
    std::ofstream(options.keyPath, std::ios::trunc) << text;
    EXPECT_THROW(SignInProviderService{options}, std::runtime_error) << text;
    std::ifstream in(options.keyPath);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), text)
        << "left as found";
  }
}

}  // namespace
}  // namespace peer
