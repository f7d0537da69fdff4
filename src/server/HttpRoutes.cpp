/*
 * Picks the handler for a request and reads headers, query values and multipart fields out of the
 * raw text of that request. Add builds an ordered list of routes; Find walks it for both Serve,
 * which runs the handler, and LargestBody, which only reports the route's bound. The readers parse
 * anew on each call and keep nothing. They return an empty string for what is missing or
 * malformed, so a caller cannot tell that from a value that is present but empty.
 */
#include "server/HttpRoutes.h"

#include "engine/core/Log.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace {

// The cast matters: tolower is undefined for a negative char, which a byte above 127 can be. Texts
// of different length are unequal.
bool SameText(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(uchar(x)) == std::tolower(uchar(y)); });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

/// The value of `name=value` among the `;`-separated parameters of a header, without its quotes.
std::string HeaderParameter(std::string_view header, std::string_view name)
{
    while (!header.empty()) {
        const size_t end = std::min(header.find(';'), header.size());
        const std::string_view part = Trim(header.substr(0, end));
        // The last part has no semicolon, so end is already the size; the bound keeps the removal
        // within the text.
        header.remove_prefix(std::min(end + 1, header.size()));
        const size_t equals = part.find('=');
        if (equals == std::string_view::npos || !SameText(Trim(part.substr(0, equals)), name))
            continue;
        std::string_view value = Trim(part.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return std::string(value);
    }
    return {};
}

/// Percent escapes decoded, and a plus read as a space, as forms write them.
std::string DecodeQueryPart(std::string_view part)
{
    QByteArray text(part.data(), qsizetype(part.size()));
    // The plus is replaced before the escapes are decoded, so an escaped one survives: a%2Bb+c
    // becomes "a+b c".
    text.replace('+', ' ');
    return QByteArray::fromPercentEncoding(text).toStdString();
}

} // namespace

std::string HttpRoutes::Request::Header(std::string_view name) const
{
    // When a header is repeated, the first one counts.
    for (const auto& [key, value] : headers)
        if (SameText(key, name))
            return value;
    return {};
}

std::string HttpRoutes::Request::Param(std::string_view name) const
{
    std::string_view rest = query;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view pair = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // A pair without an equals sign is a name with an empty value.
        const size_t equals = std::min(pair.find('='), pair.size());
        if (DecodeQueryPart(pair.substr(0, equals)) == name)
            return equals < pair.size() ? DecodeQueryPart(pair.substr(equals + 1)) : std::string();
    }
    return {};
}

bool HttpRoutes::Request::IsMultipart() const
{
    const std::string type = Header("Content-Type");
    // Parameters are cut off before the comparison. The boundary is required too, since FormField
    // would otherwise split the body at every "--".
    return SameText(Trim(std::string_view(type).substr(0, type.find(';'))), "multipart/form-data") &&
           !HeaderParameter(type, "boundary").empty();
}

std::string HttpRoutes::Request::FormField(std::string_view name) const
{
    if (!IsMultipart())
        return {};
    const std::string delimiter = "--" + HeaderParameter(Header("Content-Type"), "boundary");
    const std::string_view all = body;
    size_t at = all.find(delimiter);
    while (at != std::string_view::npos) {
        at += delimiter.size();
        // At this point the search stands just behind a delimiter; a line break means that another
        // part follows.
        if (all.substr(at, 2) != "\r\n")
            return {}; // the closing delimiter, or a broken form
        const size_t headEnd = all.find("\r\n\r\n", at + 2);
        if (headEnd == std::string_view::npos)
            return {};
        // The line break before a delimiter belongs to the delimiter, so searching for both keeps
        // it out of the field's bytes.
        const size_t next = all.find("\r\n" + delimiter, headEnd + 4);
        if (next == std::string_view::npos)
            return {};
        std::string_view head = all.substr(at + 2, headEnd - at - 2);
        std::string partName;
        while (!head.empty()) {
            const size_t end = std::min(head.find("\r\n"), head.size());
            const std::string_view line = head.substr(0, end);
            head.remove_prefix(std::min(end + 2, head.size()));
            const size_t colon = line.find(':');
            if (colon != std::string_view::npos && SameText(Trim(line.substr(0, colon)), "Content-Disposition"))
                partName = HeaderParameter(line.substr(colon + 1), "name");
        }
        if (partName == name)
            return std::string(all.substr(headEnd + 4, next - headEnd - 4));
        // Steps over that line break, so that the next turn starts on the delimiter as the first
        // did.
        at = next + 2;
    }
    return {};
}

void HttpRoutes::Add(std::string method, const std::string& pattern, Handler handler, size_t largestBody)
{
    // The pattern is compiled here, so a malformed one throws while routes are added and not while
    // requests are served. The order of the calls decides which of two matching routes wins.
    _routes.push_back(Route{std::move(method), std::regex(pattern), std::move(handler), largestBody});
}

// The matches written to found point into path, so path must outlive them.
const HttpRoutes::Route* HttpRoutes::Find(std::string_view method, const std::string& path, std::smatch* found) const
{
    std::smatch ignored;
    for (const Route& route : _routes)
        if (route.method == method && std::regex_match(path, found ? *found : ignored, route.pattern))
            return &route;
    return nullptr;
}

size_t HttpRoutes::LargestBody(std::string_view method, const std::string& path) const
{
    const Route* route = Find(method, path, nullptr);
    return route ? route->largestBody : 0;
}

HttpRoutes::Response HttpRoutes::Serve(Request& request) const
{
    Response response;
    std::smatch found;
    const Route* route = Find(request.method, request.path, &found);
    if (!route) {
        response.status = 404;
        return response;
    }
    // Copied into strings of the request, so handlers do not depend on the lifetime of the match.
    request.matches.assign(found.begin(), found.end());
    try {
        route->handler(request, response);
    } catch (const std::exception& error) {
        Log::Error("[HttpFront] {0} {1} failed: {2}", QString::fromStdString(request.method),
                   QString::fromStdString(request.path), QString::fromUtf8(error.what()));
        // Replaces the whole response, so nothing that the handler had filled in before it threw
        // is sent. The error's text goes only to the log.
        response = Response{.status = 500};
    }
    return response;
}
