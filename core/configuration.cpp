#include "configuration.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zotal {

namespace {

// A configuration file is a few lines; anything longer is not one.
constexpr std::size_t MostFileBytes = 64 * 1024;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string Where(const std::string& file, int line) {
    return file + ":" + std::to_string(line) + ": ";
}

bool HasControlBytes(std::string_view value) {
    for (const char c : value) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

// Sets `key`; answers why the value is refused, or empty.
std::string Take(std::string_view key, std::string_view value, Configuration& into) {
    if (key == "class_folder") {
        const std::filesystem::path folder(value);
        if (!value.empty() && !folder.is_absolute()) {
            return "class_folder must be an absolute path, not \"" + std::string(value) + "\"";
        }
        into.classFolder = folder.lexically_normal();
        return {};
    }
    if (key == "class") {
        if (value.size() > MostClassNameBytes || HasControlBytes(value)) {
            return "class must be a short name (at most " + std::to_string(MostClassNameBytes) +
                   " bytes)";
        }
        into.className = std::string(value);
        return {};
    }
    if (key == "server") {
        if (HoldsPassword(value)) {
            // The value itself is never repeated: it holds the secret.
            return "server must not hold a password: keep it in ~/.pgpass or a service file";
        }
        into.server = std::string(value);
        return {};
    }
    return {};  // a key of a newer program
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

enum class Read { Done, Missing, Failed };

Read ReadFile(const std::filesystem::path& file, Configuration& into,
              std::vector<std::string>& problems) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return Read::Missing;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return Read::Failed;
    }
    std::string text(MostFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MostFileBytes) {
        problems.push_back(file.string() + ": longer than " + std::to_string(MostFileBytes) +
                           " bytes, not read");
        return Read::Failed;
    }
    ReadConfigurationText(text, file.string(), into, problems);
    return Read::Done;
}

}  // namespace

bool HoldsPassword(std::string_view conninfo) {
    std::string lower(conninfo);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "password=x", "password = 'x'", a URI's "?password=x"
    for (auto at = lower.find("password"); at != std::string::npos;
         at = lower.find("password", at + 1)) {
        const auto next = lower.find_first_not_of(" \t", at + 8);
        if (next != std::string::npos && lower[next] == '=') {
            return true;
        }
    }
    // "postgresql://user:secret@host"
    for (const std::string_view scheme : {"postgresql://", "postgres://"}) {
        if (lower.starts_with(scheme)) {
            const std::string_view rest = std::string_view(lower).substr(scheme.size());
            const auto authority = rest.substr(0, rest.find_first_of("/?"));
            const auto at = authority.rfind('@');
            return at != std::string_view::npos &&
                   authority.substr(0, at).find(':') != std::string_view::npos;
        }
    }
    return false;
}

ConfigurationEnvironment ProcessEnvironment() {
    ConfigurationEnvironment environment;
    environment.zotalConfig = Environment("ZOTAL_CONFIG");
    environment.xdgConfigHome = Environment("XDG_CONFIG_HOME");
    environment.home = Environment("HOME");
    return environment;
}

void ReadConfigurationText(std::string_view text, const std::string& file, Configuration& into,
                           std::vector<std::string>& problems) {
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') {
            continue;
        }
        const auto equals = content.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? content : Trimmed(content.substr(0, equals));
        if (equals == std::string_view::npos || key.empty() ||
            key.find_first_of(" \t") != std::string_view::npos) {
            problems.push_back(Where(file, number) + "not \"key = value\", skipped");
            continue;
        }
        const std::string why = Take(key, Trimmed(content.substr(equals + 1)), into);
        if (!why.empty()) {
            problems.push_back(Where(file, number) + why + ", skipped");
        }
    }
}

Configuration LoadConfiguration(const ConfigurationEnvironment& environment,
                                std::vector<std::string>& problems) {
    Configuration configuration;
    if (!environment.zotalConfig.empty()) {
        Configuration own;
        const Read read = ReadFile(environment.zotalConfig, own, problems);
        if (read == Read::Missing) {
            problems.push_back(environment.zotalConfig +
                               ": no such file (ZOTAL_CONFIG), no configuration used");
        }
        return read == Read::Done ? own : Configuration{};
    }
    ReadFile(environment.systemFile, configuration, problems);
    std::filesystem::path user;
    // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
    if (std::filesystem::path(environment.xdgConfigHome).is_absolute()) {
        user = std::filesystem::path(environment.xdgConfigHome) / "zotal" / "zotal.conf";
    } else if (!environment.home.empty()) {
        user = std::filesystem::path(environment.home) / ".config" / "zotal" / "zotal.conf";
    }
    if (!user.empty()) {
        ReadFile(user, configuration, problems);
    }
    return configuration;
}

}  // namespace zotal
