#pragma once

// A program with its title window up, a blank problem file in its folder, ready to print.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "ui/main_window.h"

namespace paperwork_test {

struct PrintingProgram {
    PrintingProgram(const zotal::Variant& variant, int level, char mode = 'T') : f(variant) {
        f.WriteSettingsFile(ui_test::SettingsRecord("NNNNN", mode, level, ""));
        std::ofstream(f.Folder() / variant.ProblemFile, std::ios::binary) << std::string(180, ' ');
        f.StartUp();
        f.app->Start();
        title = qobject_cast<ui::TMainWindow*>(f.app->MainWindow());
    }

    std::string ProblemFile() const {
        return f.ReadFile(std::string(f.program.variant->ProblemFile));
    }

    ui_test::ProgramFixture f;
    ui::TMainWindow* title = nullptr;
};

// The worksheet as the problem file holds it, one entry per line of the page below the
// heading, blanks squeezed and none after a sign: "47 35 12 88", "-19 -17 -8 -29", "--- ---".
inline std::vector<std::string> ExpectedRows(const std::string& file, bool subtraction,
                                             bool threeRows, bool fourDigits) {
    auto number = [&](int record, int offset, int width) {
        return std::stoi(file.substr(static_cast<std::size_t>(record * 15 + offset),
                                     static_cast<std::size_t>(width)));
    };
    const int width = subtraction ? 4 : 3;
    const std::string rule = fourDigits ? "----" : "---";
    std::vector<std::string> rows;
    for (int block = 0; block < 3; ++block) {
        std::vector<std::string> lines(threeRows ? 4 : 3);
        for (int k = 0; k < 4; ++k) {
            const int r = block * 4 + k;
            const std::string gap = k == 0 ? "" : " ";
            lines[0] += gap + std::to_string(number(r, 0, width));
            if (threeRows) {
                lines[1] += gap + std::to_string(number(r, 3, 3));
                lines[2] += gap + "+" + std::to_string(number(r, 6, 3));
            } else {
                lines[1] +=
                    gap + (subtraction ? "-" : "+") + std::to_string(number(r, width, width));
            }
            lines.back() += gap + rule;
        }
        rows.insert(rows.end(), lines.begin(), lines.end());
    }
    return rows;
}

// A line of the page as ExpectedRows() writes it.
inline std::string AsRow(const std::string& line) {
    std::string out;
    bool afterSign = false;
    for (char c : line) {
        if (c == ' ') {
            if (!afterSign && !out.empty() && out.back() != ' ') {
                out += ' ';
            }
            continue;
        }
        afterSign = (c == '-' || c == '+') && (out.empty() || out.back() == ' ');
        out += c;
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

}  // namespace paperwork_test
