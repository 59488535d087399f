/*
 * Reads a cell's text into a number and display form, and writes a form back out as text. assign
 * tries empty, "Paid", the three dollar forms and a whole count in turn, keeping the first whose
 * rebuilt text equals the input, so text() returns exactly what was assigned; any other text is
 * stored as it is.
 */
#include "engine/cell.h"

#include <charconv>
#include <optional>

namespace rollwell {

namespace {

constexpr std::string_view cents = ".00";
constexpr std::string_view paidText = "Paid";

std::optional<int> wholeNumberOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters fail the read, so "7x" is no count; an int overflow fails too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Cell& Cell::assign(std::string_view text) {
    if (text.empty()) {
        clear();
        return *this;
    }
    if (text == paidText) {
        setPaid();
        return *this;
    }
    // Each form is taken only if it writes back exactly this text.
    auto takes = [&](Form form, std::string_view number) {
        const std::optional<Money> amount = parseMoney(number);
        if (!amount) return false;
        Cell candidate;
        candidate.set(form, *amount);
        // Extra zeros fail here: "$ 20.50.00" parses 20.5 but rebuilds as "$ 20.5.00", so it falls
        // through the later forms and ends as plain text.
        if (candidate.text() != text) return false;
        *this = candidate;
        return true;
    };
    // The prefix and suffix take five characters, so "$ 20.00" leaves "20"; the length check keeps
    // the number from being empty.
    if (text.starts_with("$ ") && text.ends_with(cents) && text.size() > 5 &&
        takes(Form::amount, text.substr(2, text.size() - 5)))
        return *this;
    if (text.starts_with('$') && text.ends_with(cents) && text.size() > 4 &&
        takes(Form::tightAmount, text.substr(1, text.size() - 4)))
        return *this;
    if (text.starts_with('$') && takes(Form::dollars, text.substr(1))) return *this;
    // The round trip keeps "07" as text, since it reads as 7 but writes back "7".
    if (const std::optional<int> count = wholeNumberOf(text); count && std::to_string(*count) == text) {
        setCount(*count);
        return *this;
    }
    form_ = Form::text;
    text_.assign(text);
    return *this;
}

std::int64_t Cell::dollarValueOfText() const { return cellDollarValue(text()); }

void Cell::appendText(std::string& out) const {
    switch (form_) {
    case Form::empty:
        return;
    case Form::amount:
        out += "$ ";
        number_.appendPlainText(out);
        out += cents;
        return;
    case Form::tightAmount:
        out += '$';
        number_.appendPlainText(out);
        out += cents;
        return;
    case Form::dollars:
        out += '$';
        number_.appendPlainText(out);
        return;
    case Form::count: {
        char buf[16];
        const auto result = std::to_chars(buf, buf + sizeof buf, count_);
        out.append(buf, result.ptr);
        return;
    }
    case Form::paid:
        out += paidText;
        return;
    case Form::words:
        out += words_;
        return;
    case Form::text:
        out += text_;
        return;
    }
}

std::string Cell::text() const {
    std::string s;
    appendText(s);
    return s;
}

}  // namespace rollwell
