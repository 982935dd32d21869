// The keys of the preference store. All values are texts; no other keys are used.
#pragma once

namespace kobalin::prefkey {
inline constexpr char userId[] = "userId";
inline constexpr char userName[] = "userName";
inline constexpr char userImage[] = "userImage";
inline constexpr char userSession[] = "userSession"; // kept in the system keyring, never in the clear
inline constexpr char testId[] = "testId";
inline constexpr char testCache[] = "testCache";
} // namespace kobalin::prefkey
