#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/money.h"

namespace rollwell {

// A text cell of the human's panels and statistics. The rules write a number
// and the form it is shown in; the text is made only when a reader asks for
// it, so settling a roll does no string work. Every form gives exactly the
// text the game has always written into the cell.
class Cell {
public:
    enum class Form : std::uint8_t {
        empty,
        amount,      // "$ " + amount + ".00" (".00" appended literally: "$ 37.5.00")
        tightAmount, // "$" + amount + ".00"
        dollars,     // "$" + amount
        count,       // a whole number: "7"
        paid,        // "Paid"
        words,       // a fixed text of the rules ("Seven")
        text,        // any other text, kept as it was written
    };

    Cell() = default;
    // A cell written as text reads the text back into a number and form where
    // one gives exactly this text; any other text is kept as it is.
    Cell(std::string_view text) { assign(text); }
    Cell(const char* text) : Cell(std::string_view(text)) {}
    Cell(const std::string& text) : Cell(std::string_view(text)) {}
    Cell& operator=(std::string_view text) { return assign(text); }
    Cell& operator=(const char* text) { return assign(text); }
    Cell& operator=(const std::string& text) { return assign(text); }
    Cell& assign(std::string_view text);

    void setAmount(Money amount) { set(Form::amount, amount); }
    void setTightAmount(Money amount) { set(Form::tightAmount, amount); }
    void setDollars(Money amount) { set(Form::dollars, amount); }
    void setCount(int count) {
        form_ = Form::count;
        count_ = count;
    }
    void setPaid() { form_ = Form::paid; }
    // `fixedText` must outlive the cell (a string literal).
    void setWords(const char* fixedText) {
        form_ = Form::words;
        words_ = fixedText;
    }
    void clear() { form_ = Form::empty; }

    Form form() const { return form_; }
    bool empty() const { return form_ == Form::empty; }
    bool isPaid() const { return form_ == Form::paid; }
    // The amount of the amount forms (zero for the others).
    Money amount() const { return isAmountForm() ? number_ : Money{}; }

    // The whole number between the text's first character and its first
    // point, as cellDollarValue reads it ("$ 37.5.00" gives 37, "Paid" 0).
    // Inline, as the settlement asks it of the commission and lay cells on
    // every roll.
    std::int64_t dollarValue() const {
        // The whole-dollar part of an amount is what its text shows before the
        // first point, up to the longest number the text reading takes.
        constexpr std::int64_t longest = 1'000'000'000'000LL;
        const std::int64_t whole = number_.wholeDollars();
        if (isAmountForm() && whole <= longest && whole >= -longest) return whole;
        return dollarValueOfText();
    }

    std::string text() const;
    void appendText(std::string& out) const;

    friend bool operator==(const Cell& cell, std::string_view text) { return cell.text() == text; }
    friend std::ostream& operator<<(std::ostream& out, const Cell& cell) { return out << cell.text(); }

private:
    std::int64_t dollarValueOfText() const;
    void set(Form form, Money number) {
        form_ = form;
        number_ = number;
    }
    bool isAmountForm() const {
        return form_ == Form::amount || form_ == Form::tightAmount || form_ == Form::dollars;
    }

    Form form_ = Form::empty;
    Money number_;           // the amount forms
    int count_ = 0;          // Form::count
    const char* words_ = ""; // Form::words
    std::string text_;       // Form::text
};

}  // namespace rollwell
