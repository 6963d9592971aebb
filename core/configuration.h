#pragma once

// The school's configuration, which the programs and zotal-report read alike: the system file
// /etc/zotal/zotal.conf, then the user's $XDG_CONFIG_HOME/zotal/zotal.conf (~/.config by
// default), key by key, the later file winning; ZOTAL_CONFIG=FILE replaces both.
//
//   # one key a line; values are trimmed, never quoted
//   class_folder = /srv/zotal/4b
//   class = 4b
//   server = host=school-server dbname=zotal
//
// A line that is not `key = value`, or a value the key refuses, is skipped with one problem
// naming the file and line; unknown keys are ignored, so older programs read newer files. Where
// the configuration reaches the programs and what they do with it is not this unit's business.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zotal {

struct Configuration {
    std::filesystem::path classFolder;  // absolute; empty: no class folder
    std::string className;              // empty: no class
    // A libpq connection string for the school's server; empty: none. Never holds a password
    // (PostgreSQL finds one in ~/.pgpass or a service file).
    std::string server;
};

// Whether a connection string carries a password (a `password` keyword, or a URI's user:secret).
bool HoldsPassword(std::string_view conninfo);

// The longest class name taken, in bytes.
inline constexpr std::size_t MostClassNameBytes = 40;

// The environment the configuration is found through, as the process has it.
struct ConfigurationEnvironment {
    std::string zotalConfig;    // ZOTAL_CONFIG
    std::string xdgConfigHome;  // XDG_CONFIG_HOME
    std::string home;           // HOME
    std::filesystem::path systemFile = "/etc/zotal/zotal.conf";
};

ConfigurationEnvironment ProcessEnvironment();

// Reads one file's text into `into`: each line it accepts replaces that key's value. Problems
// are "FILE:LINE: why".
void ReadConfigurationText(std::string_view text, const std::string& file, Configuration& into,
                           std::vector<std::string>& problems);

// The configuration the environment names; a missing system or user file is no problem, a
// missing ZOTAL_CONFIG file is (and gives no configuration).
Configuration LoadConfiguration(const ConfigurationEnvironment& environment,
                                std::vector<std::string>& problems);

}  // namespace zotal
