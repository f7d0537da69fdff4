#pragma once

#include <QtGlobal>

#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

/// The handlers of the HTTP front by method and path pattern; the first route whose pattern matches the whole path
/// serves the request, and a path that none matches is answered 404.
class HttpRoutes {
public:
    /// One request as the connection read it: the path without its query, the groups its route's pattern caught.
    struct Request {
        std::string method;
        std::string path;
        std::string query;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /// The whole path first, then each group of the route's pattern.
        std::vector<std::string> matches;

        /// A header's value, its name in any case; empty when it is missing.
        std::string Header(std::string_view name) const;
        /// A value of the query string, decoded; empty when it is missing.
        std::string Param(std::string_view name) const;
        bool IsMultipart() const;
        /// A field of a multipart form, such as a file's bytes; empty when it is missing.
        std::string FormField(std::string_view name) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> headers;
        /// Set by a handler whose answer comes later, such as a push poll's: once the handler has returned it is called
        /// with what sends the answer, which any thread may call once. The connection holds no thread meanwhile.
        std::function<void(std::function<void(Response)> send)> later;

        void SetContent(std::string content, std::string type)
        {
            body = std::move(content);
            contentType = std::move(type);
        }
    };

    using Handler = std::function<void(const Request&, Response&)>;

    /// A GET takes no body; a POST takes at most `largestBody` bytes.
    void Get(const std::string& pattern, Handler handler) { Add("GET", pattern, std::move(handler), 0); }
    void Post(const std::string& pattern, Handler handler, size_t largestBody)
    {
        Add("POST", pattern, std::move(handler), largestBody);
    }

    /// Runs the route of the request; a handler that throws is answered 500.
    Response Serve(Request& request) const;
    /// The most body that the route of this method and path takes; 0 when no route serves them.
    size_t LargestBody(std::string_view method, const std::string& path) const;

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
        size_t largestBody = 0;
    };

    void Add(std::string method, const std::string& pattern, Handler handler, size_t largestBody);
    const Route* Find(std::string_view method, const std::string& path, std::smatch* found) const;

    std::vector<Route> _routes;
};
