#include "sbdb_table.h"

#include <cstddef>

namespace {

// A small reader of the JSON subset the table uses: objects, arrays,
// strings, numbers, true, false and null (numbers and literals are kept as
// their text).
class JsonReader {
public:
    explicit JsonReader(const std::string& text) : text_(text) {}

    bool Failed() const { return failed_; }
    const std::string& Reason() const { return reason_; }

    void SkipBlanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' ||
                                       text_[pos_] == '\t'))
            ++pos_;
    }

    bool Take(char c)
    {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void Expect(char c)
    {
        if (!Take(c))
            Fail(std::string("expected '") + c + "'");
    }

    char Peek()
    {
        SkipBlanks();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    std::string String()
    {
        Expect('"');
        std::string out;
        while (!failed_ && pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\\' && pos_ < text_.size()) {
                const char e = text_[pos_++];
                switch (e) {
                case 'n': c = '\n'; break;
                case 't': c = '\t'; break;
                case 'r': c = '\r'; break;
                case 'b': c = '\b'; break;
                case 'f': c = '\f'; break;
                case 'u': AppendCodePoint(out); continue;
                default: c = e; break;
                }
            }
            out += c;
        }
        if (!Take('"'))
            Fail("unterminated string");
        return out;
    }

    // A scalar: the string's text, a number's or literal's text, or nothing
    // for null.
    std::optional<std::string> Scalar()
    {
        if (Peek() == '"')
            return String();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != ']' && text_[pos_] != '}' &&
               text_[pos_] != ' ' && text_[pos_] != '\n')
            ++pos_;
        const std::string word = text_.substr(start, pos_ - start);
        if (word.empty())
            Fail("expected a value");
        if (word == "null")
            return std::nullopt;
        return word;
    }

    // Skips any value.
    void Skip()
    {
        const char c = Peek();
        if (c == '{') {
            Take('{');
            if (Take('}'))
                return;
            do {
                String();
                Expect(':');
                Skip();
            } while (!failed_ && Take(','));
            Expect('}');
        } else if (c == '[') {
            Take('[');
            if (Take(']'))
                return;
            do
                Skip();
            while (!failed_ && Take(','));
            Expect(']');
        } else {
            Scalar();
        }
    }

    void Fail(const std::string& why)
    {
        if (!failed_)
            reason_ = why + " at offset " + std::to_string(pos_);
        failed_ = true;
        pos_ = text_.size();
    }

private:
    void AppendCodePoint(std::string& out)
    {
        if (pos_ + 4 > text_.size()) {
            Fail("short \\u escape");
            return;
        }
        const unsigned value = static_cast<unsigned>(std::stoul(text_.substr(pos_, 4), nullptr, 16));
        pos_ += 4;
        if (value < 0x80) {
            out += static_cast<char>(value);
        } else if (value < 0x800) {
            out += static_cast<char>(0xC0 | (value >> 6));
            out += static_cast<char>(0x80 | (value & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (value >> 12));
            out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (value & 0x3F));
        }
    }

    const std::string& text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
    std::string reason_;
};

} // namespace

int SbdbTable::Field(const std::string& name) const
{
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (fields[k] == name)
            return static_cast<int>(k);
    return -1;
}

bool ReadSbdbTable(const std::string& json, SbdbTable& table, std::string& reason)
{
    JsonReader in(json);
    table = {};
    in.Expect('{');
    bool hasFields = false, hasData = false;
    if (!in.Take('}')) {
        do {
            const std::string key = in.String();
            in.Expect(':');
            if (key == "fields") {
                hasFields = true;
                in.Expect('[');
                if (!in.Take(']')) {
                    do
                        table.fields.push_back(in.String());
                    while (!in.Failed() && in.Take(','));
                    in.Expect(']');
                }
            } else if (key == "data") {
                hasData = true;
                in.Expect('[');
                if (!in.Take(']')) {
                    do {
                        std::vector<std::optional<std::string>> row;
                        in.Expect('[');
                        if (!in.Take(']')) {
                            do
                                row.push_back(in.Scalar());
                            while (!in.Failed() && in.Take(','));
                            in.Expect(']');
                        }
                        table.rows.push_back(std::move(row));
                    } while (!in.Failed() && in.Take(','));
                    in.Expect(']');
                }
            } else {
                in.Skip();
            }
        } while (!in.Failed() && in.Take(','));
        in.Expect('}');
    }
    if (in.Failed()) {
        reason = in.Reason();
        return true;
    }
    if (!hasFields || !hasData) {
        reason = "no \"fields\" or no \"data\"";
        return true;
    }
    for (const auto& row : table.rows)
        if (row.size() != table.fields.size()) {
            reason = "a row of " + std::to_string(row.size()) + " values for " +
                     std::to_string(table.fields.size()) + " fields";
            return true;
        }
    return false;
}
