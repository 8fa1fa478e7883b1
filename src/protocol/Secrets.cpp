/*
 * Wraps libsodium to make random identifiers, digests and password hashes. Functions that need the
 * library started call `EnsureSodium` first, so callers have no set-up to do. Password hashing
 * comes in two layers: `HashPassword` and `VerifyPassword` take a `HashingTurn` and then call the
 * `Alone` functions, which do the work without touching a lock.
 */
#include "protocol/Secrets.h"

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include <sodium.h>

namespace Tessal {
namespace {

constexpr std::string_view DigitsAndLetters = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr unsigned long long HashPasses = 2;
// 19 MiB for each hash. With the eight lanes below, hashes that wait for a turn use at most 152
// MiB together.
constexpr std::size_t HashMemoryBytes = std::size_t{19} << 20;

void EnsureSodium() {
    // A static local is initialised once even when threads race for it. `sodium_init` returns 1
    // when the library is already running, so only a negative result is a failure, and that result
    // is kept for later calls.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("The cryptography library could not start");
}

/// Lets only a few hashes run at once, so that a crowd signing in cannot exhaust the memory.
class HashingTurn {
public:
    // Turns are dealt round robin: the ninth caller waits for the first lane even if another has
    // become free. The lane is held until the object is destroyed.
    HashingTurn() : lock(lanes[nextLane++ % lanes.size()]) {}

private:
    static inline std::array<std::mutex, 8> lanes;
    static inline std::atomic<std::size_t> nextLane = 0;
    std::scoped_lock<std::mutex> lock;
};

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Secrets::RandomText(std::size_t length, std::string_view alphabet) {
    EnsureSodium();
    std::string text(length, '\0');
    // `randombytes_uniform` picks each index with equal chance, where a plain remainder would
    // favour the first characters. The alphabet must not be empty.
    for (char& c : text) c = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return text;
}

std::string Secrets::NewId() {
    return RandomText(20, DigitsAndLetters);
}

std::string Secrets::NewToken() {
    // 62 characters give about 5.95 bits each, so 43 is the shortest length that reaches 256 bits.
    return RandomText(43, DigitsAndLetters);
}

std::string Secrets::Digest(std::string_view text) {
    EnsureSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), Bytes(text), text.size(), nullptr, 0);
    // Two digits for each byte and the terminating zero that `sodium_bin2hex` writes.
    std::array<char, crypto_generichash_BYTES * 2 + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

std::string Secrets::Sha256(std::string_view text) {
    EnsureSodium();
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), Bytes(text), text.size());
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

bool Secrets::Equal(std::string_view a, std::string_view b) {
    // `sodium_memcmp` takes one length for both texts, so the sizes must agree before it runs.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Secrets::HashPassword(std::string_view password) {
    const HashingTurn turn;
    return HashPasswordAlone(password);
}

bool Secrets::VerifyPassword(const std::string& hash, std::string_view password) {
    const HashingTurn turn;
    return VerifyPasswordAlone(hash, password);
}

std::string Secrets::HashPasswordAlone(std::string_view password) {
    EnsureSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), HashPasses, HashMemoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        // libsodium reports failure here mostly when it cannot get the memory for the hash.
        throw std::bad_alloc();
    }
    return hash.data();
}

bool Secrets::VerifyPasswordAlone(const std::string& hash, std::string_view password) {
    EnsureSodium();
    // The passes and memory are read from `hash` itself, so older hashes still verify after the
    // constants above change.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace Tessal
