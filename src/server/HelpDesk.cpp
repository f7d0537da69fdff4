/*
 * Answers each help desk request from a JSON file chosen by language. Every handler calls Read,
 * which loads the desk anew, picks the entries it needs from one of the three lists, and passes
 * them through Answer and Send. No state is kept between requests. An unknown language, an unknown
 * id or a search without hits gives an empty list with a count of 0, not an error status.
 */
#include "server/HelpDesk.h"

#include "connector/wire/records/helpdesk/HelpDeskModels.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "server/HttpRoutes.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

using DeskCategory = BrennCenterTool::CategoryModel;
using DeskSection = BrennCenterTool::SectionModel;
using DeskArticle = BrennCenterTool::ArticleModel;

/// One language's help desk.
struct Desk {
    QList<DeskCategory> categories;
    QList<DeskSection> sections;
    QList<DeskArticle> articles;

    // These keys must match those in the file, as FromJson fills a Desk through them.
    void Members(JsonMembers& member)
    {
        member("categories", categories);
        member("sections", sections);
        member("articles", articles);
    }
};

/// The desk of a culture such as "en-us"; an empty one when there is no file for it.
Desk Read(const QString& culture)
{
    static const QRegularExpression name("^[a-z]{2}(-[a-z]{2})?$");
    const QString lower = culture.toLower();
    const QString path = "content/helpdesk/" + lower + ".json";
    // The name is checked before the path is used, because a search takes its locale from free
    // query text. "EN-us" reads content/helpdesk/en-us.json, while "eng" gives an empty desk.
    if (!name.match(lower).hasMatch() || !Resources::Exists(path))
        return {};
    return FromJson<Desk>(Resources::Read(path));
}

/// An answer of the desk: one list and how many it holds.
template <class T>
struct Listing {
    const char* name;
    QList<T> list;

    void Members(JsonMembers& member)
    {
        // Counted from the list being sent, so for a filtered list it is the number of matches.
        qint32 count = qint32(list.size());
        member(name, list);
        member("count", count);
    }
};

template <class T>
std::string Answer(const char* member, const QList<T>& list)
{
    Listing<T> answer{member, list};
    return ToJson(answer).toStdString();
}

/// The words of the text, without markup, in lower case.
QString Plain(const QString& html)
{
    static const QRegularExpression tags("<[^>]*>");
    // Tags leave nothing in their place, so "pass<b>word</b>" is still found as "password".
    return QString(html).remove(tags).toLower();
}

/// Every word of the query is in the article's title or body.
bool Matches(const DeskArticle& article, const QStringList& words)
{
    // The space keeps the title's last word from running into the body's first.
    const QString text = Plain(article.title) + ' ' + Plain(article.body);
    // Parts of words count too: "pay" finds "payment".
    for (const QString& word : words)
        if (!text.contains(word))
            return false;
    // Without this check a query with no words would match every article.
    return !words.isEmpty();
}

void Send(HttpRoutes::Response& response, const std::string& body)
{
    response.SetContent(body, "application/json");
}

} // namespace

void AddHelpDeskRoutes(HttpRoutes& http)
{
    // Has no capture group, so matches[1] is the culture and matches[2] the id in the routes
    // below.
    const std::string base = "/helpdesk/api/v2/help_center/";
    http.Get(base + R"(([a-z-]{2,5})/categories\.json)",
             [](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
                 Send(response, Answer("categories", Read(QString::fromStdString(request.matches[1])).categories));
             });
    http.Get(base + R"(([a-z-]{2,5})/categories/([0-9]{1,18})/sections\.json)",
             [](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
                 // The route allows at most 18 digits, which fit in a qint64.
                 const qint64 id = QString::fromStdString(request.matches[2]).toLongLong();
                 QList<DeskSection> sections;
                 // The loop binds to a member of the temporary desk, which keeps the whole desk
                 // alive until the loop ends.
                 for (const DeskSection& section : Read(QString::fromStdString(request.matches[1])).sections)
                     if (section.category_id == id)
                         sections.append(section);
                 Send(response, Answer("sections", sections));
             });
    http.Get(base + R"(([a-z-]{2,5})/sections/([0-9]{1,18})/articles\.json)",
             [](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
                 const qint64 id = QString::fromStdString(request.matches[2]).toLongLong();
                 QList<DeskArticle> articles;
                 for (const DeskArticle& article : Read(QString::fromStdString(request.matches[1])).articles)
                     if (article.section_id == id)
                         articles.append(article);
                 Send(response, Answer("articles", articles));
             });
    http.Get(base + "articles/search.json", [](const HttpRoutes::Request& request, HttpRoutes::Response& response) {
        const QString query = QString::fromStdString(request.Param("query")).toLower();
        // "refund, gems!" gives "refund" and "gems"; punctuation alone gives no words and so no
        // results.
        const QStringList words = query.split(QRegularExpression("\\W+"), Qt::SkipEmptyParts);
        QList<DeskArticle> results;
        for (const DeskArticle& article : Read(QString::fromStdString(request.Param("locale"))).articles)
            if (Matches(article, words))
                results.append(article);
        Send(response, Answer("results", results));
    });
}
