#pragma once

class BatchArguments;
class BatchSession;

// Amounts in words, as documents print them under "Słownie:" and "In words:".
namespace WordsCommand {

// `words pl AMOUNT [--currency CODE]`: one line with `amount`, `currency`
// when given, and `words`, the amount in Polish words. An amount that is no
// number is wrong usage (exit code 2).
void polish(BatchSession &session, const BatchArguments &arguments);

// `words en AMOUNT [--currency CODE]`: the same in English words.
void english(BatchSession &session, const BatchArguments &arguments);

} // namespace WordsCommand
