/*
 * Compiles a help source in one pass over its lines, then resolves cross-reference names once all
 * topics are known. The run method cuts the text into lines and sends each to header or body, and
 * both put their text through appendPc, so stored text has one byte per screen column. The body
 * method leaves link targets pending by name, because a topic may be referred to before it is
 * defined, and resolve turns them into context numbers. Faults are gathered in result_ while the
 * work goes on, and are sorted by line at the end. A Compiler serves one run, since run moves its
 * result out.
 */
#include "platform/tv/helpsource.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/tv/cp437.h"

namespace tv {

namespace {

constexpr std::string_view topicCommand = ".topic";

bool isNameChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

std::string_view trim(std::string_view s) {
    const std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    // A character other than a blank exists here, so the second search cannot fail. For " ab " the
    // positions are 1 and 2, which gives a length of 2.
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// Testing for spaces is enough, because appendPc has already expanded the tabs.
bool isBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A cross-reference whose target is still a name; resolved once every topic is known.
struct PendingLink {
    // Topic and link are indexes, not pointers: both vectors keep growing while the source is
    // read, and growth may move their elements.
    std::size_t topic;
    std::size_t link;
    std::string target;
    std::size_t sourceLine;
};

class Compiler {
public:
    HelpCompileResult run(std::string_view source);

private:
    // Blames the line being read. Faults found later for an earlier line, as in resolve, must be
    // pushed with their own line number instead.
    void error(std::string message) { result_.errors.push_back({lineNo_, std::move(message)}); }
    void header(std::string_view line);
    void body(std::string_view line);
    void endTopic();
    void resolve();
    // Appends the PC form of UTF-8 text to out, tabs expanded; false after an error.
    bool appendPc(std::string& out, std::string_view text);

    HelpCompileResult result_;
    std::size_t lineNo_ = 0;
    std::map<std::string, std::size_t, std::less<>> names_;  // topic name -> index
    std::map<HelpContext, std::string> contexts_;            // context -> topic name
    std::vector<PendingLink> pending_;
};

HelpCompileResult Compiler::run(std::string_view source) {
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos) end = source.size();
        std::string_view line = source.substr(start, end - start);
        // For a last line without a newline this goes one past the size, which ends the loop. A
        // newline at the very end adds no empty line.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNo_;
        // The min keeps substr from throwing on lines shorter than the command. The test below
        // wants a blank or nothing after it, so ".topics" is ordinary text.
        const std::string_view after = line.substr(std::min(line.size(), topicCommand.size()));
        if (line.starts_with(topicCommand) && (after.empty() || after.front() == ' ' || after.front() == '\t'))
            header(after);
        else if (!line.starts_with(';'))  // ';' starts a comment
            body(line);
    }
    if (result_.topics.empty()) {
        lineNo_ = 1;
        error("no topics: a help source needs at least one \".topic NAME = NUMBER\" line");
    } else {
        // No header follows the last topic to end it, so it is ended here.
        endTopic();
    }
    resolve();
    // Faults from resolve are added last but can belong to early lines. The stable sort keeps
    // several faults of one line in the order they were found.
    std::stable_sort(result_.errors.begin(), result_.errors.end(),
                     [](const HelpDiagnostic& a, const HelpDiagnostic& b) { return a.line < b.line; });
    return std::move(result_);
}

void Compiler::header(std::string_view rest) {
    // This must come before the new topic is added, because endTopic works on the last topic in
    // the list.
    if (!result_.topics.empty()) endTopic();
    result_.topics.emplace_back();  // even a faulty header opens a topic, so its text is not blamed too
    const std::size_t index = result_.topics.size() - 1;

    rest = trim(rest);
    std::size_t n = 0;
    while (n < rest.size() && isNameChar(rest[n])) ++n;
    const std::string name(rest.substr(0, n));
    rest = trim(rest.substr(n));
    std::size_t digits = 0;
    if (!rest.empty() && rest.front() == '=') {
        rest = trim(rest.substr(1));
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    }
    // A missing '=' leaves digits at 0 and is caught here too. The limit of five digits keeps
    // stoul from overflowing, so "00042" passes and "000042" does not; "12abc" fails because a
    // blank or the end must follow the number.
    if (name.empty() || digits == 0 || digits > 5 || (digits < rest.size() && rest[digits] != ' ' && rest[digits] != '\t'))
        return error("expected \".topic NAME = NUMBER [title]\"");
    const unsigned long number = std::stoul(std::string(rest.substr(0, digits)));
    if (number > 65535) return error("context number " + std::to_string(number) + " is above 65535");

    HelpTopic& t = result_.topics[index];
    t.context = static_cast<HelpContext>(number);
    const std::string_view title = trim(rest.substr(digits));
    // Tabs in a title are expanded counting from the title's own start, not from its column in the
    // source.
    if (!appendPc(t.title, title.empty() ? std::string_view(name) : title)) return;
    // There is no return here, so the name and number are still registered and references to this
    // topic do not fail as well.
    if (t.title.size() > helpMaxLineWidth) error("title is wider than " + std::to_string(helpMaxLineWidth) + " columns");

    // On a duplicate, try_emplace leaves the first entry in place, so references keep leading to
    // the topic that used the name first.
    if (auto [it, fresh] = names_.try_emplace(name, index); !fresh)
        error("topic name " + name + " is already used");
    if (auto [it, fresh] = contexts_.try_emplace(t.context, name); !fresh)
        error("context number " + std::to_string(number) + " is already used by topic " + it->second);
}

// Adds one source line to the current topic. "See {files:FILES}." becomes the text "See files."
// with a link at column 4, length 5. The topic is changed only after the whole line has passed its
// checks, so a faulty line leaves neither text nor links behind.
void Compiler::body(std::string_view raw) {
    if (result_.topics.empty()) {
        if (!trim(raw).empty()) error("text before the first .topic line");
        return;
    }
    HelpTopic& t = result_.topics.back();
    std::string text;
    std::vector<HelpCrossRef> links;
    std::vector<std::string> targets;
    while (!raw.empty()) {
        const std::size_t brace = raw.find('{');
        // Without a brace the position is npos and substr takes all the rest. Splitting at '{',
        // ':' and '}' cannot cut a character in two, since UTF-8 never uses ASCII bytes inside a
        // longer sequence.
        if (!appendPc(text, raw.substr(0, brace))) return;
        if (brace == std::string_view::npos) break;
        raw.remove_prefix(brace + 1);
        if (!raw.empty() && raw.front() == '{') {  // "{{" is a plain brace
            text += '{';
            raw.remove_prefix(1);
            continue;
        }
        const std::size_t close = raw.find('}');
        if (close == std::string_view::npos) return error("cross-reference without its closing '}'");
        const std::string_view inner = raw.substr(0, close);
        raw.remove_prefix(close + 1);
        // The last colon divides text from target, so the shown text may hold colons itself:
        // "{Drive C: root:DRIVES}" shows "Drive C: root".
        const std::size_t colon = inner.rfind(':');
        if (colon == std::string_view::npos) return error("cross-reference without \":TOPIC\" before '}'");
        const std::string_view target = trim(inner.substr(colon + 1));
        if (target.empty() || !std::all_of(target.begin(), target.end(), isNameChar))
            return error("cross-reference to \"" + std::string(target) + "\", which is not a topic name");
        HelpCrossRef link;
        // The column counts converted text, as the viewer will show it. The min keeps the cast
        // from wrapping; a line that long is refused below.
        link.column = static_cast<std::uint16_t>(std::min<std::size_t>(text.size(), 0xFFFF));
        if (!appendPc(text, inner.substr(0, colon))) return;
        if (text.size() == link.column) return error("cross-reference with no text to show");
        link.length = static_cast<std::uint16_t>(std::min<std::size_t>(text.size() - link.column, 0xFFFF));
        links.push_back(link);
        targets.emplace_back(target);
    }
    // Measured after conversion, so braces and target names take up no width.
    if (text.size() > helpMaxLineWidth)
        return error("line is " + std::to_string(text.size()) + " columns wide; at most " +
                     std::to_string(helpMaxLineWidth) + " fit");
    // Blank lines further down are kept for now, as text may still follow; endTopic drops those
    // left at the end.
    if (t.lines.empty() && links.empty() && isBlank(text)) return;  // leading blank lines
    // An index too large for 16 bits is held at 65535 here, and endTopic then reports the topic as
    // too long.
    const auto lineIndex = static_cast<std::uint16_t>(std::min<std::size_t>(t.lines.size(), 0xFFFF));
    for (std::size_t i = 0; i < links.size(); ++i) {
        links[i].line = lineIndex;
        // Must come before the link itself is added: the current size of t.links is the index the
        // link is about to get.
        pending_.push_back({result_.topics.size() - 1, t.links.size(), targets[i], lineNo_});
        t.links.push_back(links[i]);
    }
    t.lines.push_back(std::move(text));
}

void Compiler::endTopic() {
    HelpTopic& t = result_.topics.back();
    // A blank line that carries a link must stay, or the link would point past the last line.
    const auto linked = [&t](std::size_t line) {
        return std::any_of(t.links.begin(), t.links.end(), [line](const HelpCrossRef& r) { return r.line == line; });
    };
    while (!t.lines.empty() && isBlank(t.lines.back()) && !linked(t.lines.size() - 1)) t.lines.pop_back();
    if (t.lines.size() > helpformat::maxCount || t.links.size() > helpformat::maxCount)
        error("the topic ending here has more than 65535 lines or cross-references");
}

// Runs after the whole source is read, so references to later topics work. An unknown name leaves
// its target at 0, with an error that makes the result unusable.
void Compiler::resolve() {
    if (result_.topics.size() > helpformat::maxCount) error("more than 65535 topics");
    for (const PendingLink& p : pending_) {
        const auto it = names_.find(p.target);
        if (it == names_.end()) {
            result_.errors.push_back({p.sourceLine, "cross-reference to unknown topic " + p.target});
            continue;
        }
        result_.topics[p.topic].links[p.link].target = result_.topics[it->second].context;
    }
}

bool Compiler::appendPc(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead == '\t') {
            // The stop is counted from the text already in out: after "abc" a tab adds 5 spaces,
            // at column 8 it adds 8. Since body appends all pieces of a line to one string, stops
            // run on across links.
            out.append(8 - out.size() % 8, ' ');
            ++i;
            continue;
        }
        // The length is checked before decoding, so a sequence cut off by the end of the text is
        // refused like any other broken one.
        const int length = cp437::utf8Length(lead);
        const std::optional<char32_t> cp =
            length > 0 && i + static_cast<std::size_t>(length) <= text.size()
                ? cp437::decodeUtf8(text.substr(i, static_cast<std::size_t>(length)))
                : std::nullopt;
        if (!cp) {
            error("text that is not UTF-8");
            return false;
        }
        // NUL is refused here without asking the character table.
        const std::optional<std::uint8_t> pc = *cp == 0 ? std::nullopt : cp437::fromUnicode(*cp);
        if (!pc) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*cp));
            error(std::string("character ") + code + " has no form in the PC character set");
            return false;
        }
        out += static_cast<char>(*pc);
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace

HelpCompileResult compileHelpSource(std::string_view source) { return Compiler().run(source); }

std::string formatDiagnostic(const std::string& fileName, const HelpDiagnostic& d) {
    return fileName + ":" + std::to_string(d.line) + ": " + d.message;
}

}  // namespace tv
