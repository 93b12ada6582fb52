#pragma once

// Settings of the about box, fixed when the program is built.

namespace about_settings {

/// The program's display name, also in the about box's caption.
inline constexpr char ApplicationTitle[] = "Vantry";

/// The about box's title text: the program and its version, the maker, the
/// maker's web and mail addresses.
inline constexpr char AboutText[] = "Vantry 1.0 by vesk\n"
                                    "https://vesk.example.org/slots\n"
                                    "games@vesk.example.org";

/// The maker's web site, opened by the about box's web-site button.
inline constexpr char MakerSiteAddress[] = "https://vesk.example.org/slots";

} // namespace about_settings
