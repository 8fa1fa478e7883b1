#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tessal {

/// Unguessable values and digests. Safe on any thread.
namespace Secrets {

/// `length` characters of `alphabet`, from the system's strong random source.
std::string RandomText(std::size_t length, std::string_view alphabet);

/// 20 letters and digits, for a user or a document.
std::string NewId();

/// 256 random bits, safe in a URL.
std::string NewToken();

/// 64 hexadecimal digits from which `text` cannot be recovered.
std::string Digest(std::string_view text);

/// The SHA-256 digest, as 64 lower-case hexadecimal digits, for peers that ask for that one.
std::string Sha256(std::string_view text);

/// Takes the same time wherever the texts differ.
bool Equal(std::string_view a, std::string_view b);

/// A salted Argon2id hash that carries its own parameters. Slow on purpose.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);
/// The same, without waiting for a turn among this process's hashes, for a process that hashes one at a time and may
/// have been forked while another thread held a turn.
std::string HashPasswordAlone(std::string_view password);
bool VerifyPasswordAlone(const std::string& hash, std::string_view password);

}  // namespace Secrets

}  // namespace Tessal
