/*
 * Writes the --summary --json output by hand. JsonString quotes text, Object builds one object per
 * child and program from that program's diagnosis, and SummaryJson joins the objects into the
 * array.
 */
#include "json_summary.h"

#include <cstdio>

namespace report {

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    // Six characters and the terminator fit the eight-byte buffer.
                    std::snprintf(escaped, sizeof escaped, "\\u%04x",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    json += escaped;
                } else {
                    json += c;  // UTF-8 passes as it is
                }
        }
    }
    return json + "\"";
}

namespace {

// The key is not escaped; each caller passes a fixed identifier.
std::string Count(const char* key, int value) {
    return "\"" + std::string(key) + "\": " + std::to_string(value);
}

std::string Object(const ChildReport& child, const ProgramState& state) {
    const zotal::ChildDiagnosis& d = state.diagnosis;
    const zotal::DiagnosisEvidence& e = d.evidence;
    // A missing procedure writes the bare literal null, not a quoted string.
    const std::string procedure =
        d.procedure ? JsonString(std::string(zotal::ProcedureId(*d.procedure))) : "null";
    return "{\"child\": " + JsonString(child.child) +
           ", \"class\": " + JsonString(child.className) +
           ", \"program\": " + JsonString(state.program) + ", \"procedure\": " + procedure +
           ", \"state\": " + JsonString(std::string(zotal::StateWord(d.state))) +
           ", \"evidence\": {" + Count("answers", e.answers) + ", " + Count("wrong", e.wrong) +
           ", " + Count("reproduced", e.reproduced) + ", " + Count("contradicted", e.contradicted) +
           ", " + Count("sheetProblems", e.sheetProblems) + ", " +
           Count("sheetTelling", e.sheetTelling) + ", " +
           Count("sheetFollowing", e.sheetFollowing) + "}}";
}

}  // namespace

std::string SummaryJson(const std::vector<ChildReport>& reports) {
    std::string json = "[";
    bool first = true;
    for (const ChildReport& child : reports) {
        for (const ProgramState& state : child.programs) {
            // The first object follows the bracket on a new line; each later one follows a comma
            // and a new line. A child without programs adds nothing, and two objects give "[\n
            // {...},\n  {...}\n]\n".
            json += (first ? "\n  " : ",\n  ") + Object(child, state);
            first = false;
        }
    }
    return json + (first ? "]\n" : "\n]\n");
}

}  // namespace report
