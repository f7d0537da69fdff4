/*
 * Stands in for the network with one response object whose fields the test sets. As it stands the
 * answer is finished, without error, with status 200 and an empty body; setting done to false
 * keeps a request pending until the test sets it back.
 */
#pragma once

#include "connector/HttpExecutor.h"

/// A prepared answer, its values set by hand.
class MockHttpResponse : public HttpResponse {
public:
    bool done = true;
    bool error = false;
    QString errorMessage;
    int status = 200;
    QByteArray body;
    HttpHeaders headers;

    bool Done() const override { return done; }
    bool Error() const override { return error; }
    QString ErrorMessage() const override { return errorMessage; }
    int Status() const override { return status; }
    QByteArray Body() const override { return body; }
    QString GetHeader(const QString& name) const override { return headers.value(name); }
};

/// Gives the same prepared answer to every request.
class MockHttpExecutor : public HttpExecutor {
public:
    explicit MockHttpExecutor(std::shared_ptr<MockHttpResponse> response) : _response(std::move(response)) {}
    std::shared_ptr<HttpResponse> Request(const QString&, const QByteArray&, const HttpHeaders&) override
    {
        // Requests share this one object, so changing it also changes what the holder of an
        // earlier request sees.
        return _response;
    }

private:
    std::shared_ptr<MockHttpResponse> _response;
};
