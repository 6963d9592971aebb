#pragma once

// Texts a person reads are marked where the engine holds them, so that the translators' tools
// find them (lupdate takes Translatable for QT_TRANSLATE_NOOP). The engine itself keeps and
// writes English only; a window translates a marked text in its context when it shows it, with
// the English text as the key. Files, the history and the report's summary stay English.

namespace zotal {

// The text itself; `context` groups it for the translators and for the window's look-up.
constexpr const char* Translatable(const char* context, const char* text) {
    static_cast<void>(context);
    return text;
}

}  // namespace zotal
