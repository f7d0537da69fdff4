/*
 * Fetches categories, sections, articles and search results from the help desk and keeps the
 * answers in memory. Each public getter builds a cache key and a URL and passes them to Call,
 * which answers from the cache or starts ProcessRequest. That routine waits for the HTTP answer,
 * checks and parses it, and settles the future with a value or an error. Article bodies have their
 * HTML tags converted once, before the cache or any caller sees them.
 */
#include "helpcenter/help/RequestManager.h"

#include "engine/core/Enums.h"
#include "engine/core/Format.h"
#include "engine/core/Services.h"
#include "helpcenter/BrennCenterSettings.h"
#include "helpcenter/BrennLogger.h"
#include "helpcenter/StringExtension.h"
#include "platform/Http.h"

#include <QUrl>

namespace BrennCenterTool {

namespace {

const QString Context = "RequestManager";
/// A request that hears nothing back ends in an error after this long, so the loading face never waits forever.
constexpr int RequestTimeoutMilliseconds = 30000;

QString LanguageName()
{
    return EnumName(Localisation::GetCurrentLanguage());
}

void ConvertBodies(QList<ArticleModel>& articles)
{
    for (ArticleModel& article : articles)
        article.body = StringExtension::ConvertHtmlTags(article.body);
}

} // namespace

RequestManager& RequestManager::Instance()
{
    // Made on first use, for the whole run.
    static RequestManager _requestManager;
    return _requestManager;
}

QString RequestManager::CategoriesUrl()
{
    // The path is appended without a separator here and in the URLs below, so the configured base
    // has to end in a slash.
    return BrennCenterSettings::GetHelpDeskApiUrl() + "categories.json";
}

QString RequestManager::SectionsUrl(qint64 categoryId)
{
    return Format("{0}categories/{1}/sections.json", BrennCenterSettings::GetHelpDeskApiUrl(), categoryId);
}

QString RequestManager::ArticlesUrl(qint64 sectionId)
{
    return Format("{0}sections/{1}/articles.json", BrennCenterSettings::GetHelpDeskApiUrl(), sectionId);
}

QString RequestManager::SearchUrl(const QString& query)
{
    const QString culture = Localisation::GetCurrentCultureName();
    QString base = BrennCenterSettings::GetHelpDeskApiUrl();
    // Search takes the language as a parameter and not as a path segment, so the segment is cut
    // out. With culture en, a base ending in /help/en/ becomes /help/ and the query ends in
    // locale=en.
    base.replace("/" + culture, QString());
    return Format("{0}articles/search.json?query={1}&locale={2}", base, StringExtension::Escape(query), culture);
}

// The arguments are taken by value because the routine is suspended while the request runs;
// references to the caller's variables could dangle by the time it resumes.
template <class T>
Routine RequestManager::ProcessRequest(QString url, std::shared_ptr<Future<T>> future)
{
    BrennLogger::Log(Format("Requesting <color='#ff9900'>{0}</color>", url), Context);
    const Promise<HttpAnswer> request = Services::Get<Http>().Get(QUrl(url), HttpHeaders(), RequestTimeoutMilliseconds);
    co_await Settled(request);
    const HttpAnswer answer = request.Value();
    // Transport failures are tested before the status, and their own message is passed on. Only
    // 200 to 299 counts as success; a 404 ends as an error naming HTTP/1.1 404.
    if (answer.failed || answer.status < 200 || answer.status >= 300) {
        const QString error = answer.failed ? answer.errorMessage : Format("HTTP/1.1 {0}", answer.status);
        future->Fail(Exception("Error requesting data - " + error));
        co_return;
    }
    std::optional<T> value;
    try {
        value = FromJson<T>(answer.body);
    } catch (const std::exception& error) {
        // An answer that is not the record still ends the future, so the view's loading face does not wait on.
        future->Fail(Exception("Error requesting data - unreadable answer: " + QString::fromUtf8(error.what())));
        co_return;
    }
    // Assigned outside the try block, so an exception thrown by a subscriber is not reported as an
    // unreadable answer.
    future->Assign(std::move(*value));
}

template <class T>
std::shared_ptr<IFuture<T>> RequestManager::Call(const QString& key, const QString& url, const QString& what,
                                                 std::function<void(T&)> convert)
{
    auto future = std::make_shared<Future<T>>();
    if (_memoryPersistence.Contains(key)) {
        BrennLogger::Log(
            Format("Using <color='#55FF00'>cached</color> {0} content from key: <color='#ff9900'>{1}</color>", what,
                   key),
            Context);
        // The stored value was converted before it was put there, so convert is not run again. The
        // future is already settled when it is returned, and the caller subscribes afterwards.
        future->Assign(_memoryPersistence.Get<T>(key));
        return future;
    }
    BrennLogger::Log(Format("Requesting {0} content, will store on key: <color='#ff9900'>{1}</color>", what, key),
                     Context);
    // A plain pointer, because a shared one captured in the future's own callback would make the
    // future keep itself alive.
    Future<T>* raw = future.get();
    future->OnSuccess(FutureCallback<T>(this, [this, key, convert, raw](IFuture<T>&) {
        // Callers come after this one, so they and the cache both see the converted answer.
        T& value = const_cast<T&>(raw->Value());
        if (convert)
            convert(value);
        // Reached only on success. A failed request leaves no entry, and the next call for the key
        // asks again.
        _memoryPersistence.Put(key, value);
    }));
    // Started after the callback above is in place, so even an immediate answer is converted and
    // stored first.
    Dispatcher::Run(ProcessRequest<T>(url, future));
    return future;
}

std::shared_ptr<IFuture<GetCategoriesResponse>> RequestManager::GetCategories()
{
    return Call<GetCategoriesResponse>("Categories" + LanguageName(), CategoriesUrl(), "categories", {});
}

std::shared_ptr<IFuture<GetSectionsResponse>> RequestManager::GetSections(qint64 categoryId)
{
    // The id and the language are both part of the key, so switching language does not bring up
    // answers in the old one. Category 12 with the language name English gives Sections12English.
    return Call<GetSectionsResponse>(Format("Sections{0}{1}", categoryId, LanguageName()), SectionsUrl(categoryId),
                                     "sections", {});
}

std::shared_ptr<IFuture<GetArticlesResponse>> RequestManager::GetArticles(qint64 sectionId)
{
    return Call<GetArticlesResponse>(Format("Articles{0}{1}", sectionId, LanguageName()), ArticlesUrl(sectionId),
                                     "articles", [](GetArticlesResponse& answer) { ConvertBodies(answer.articles); });
}

std::shared_ptr<IFuture<SearchArticlesResponse>> RequestManager::SearchArticles(const QString& query)
{
    // The key uses the query as typed while the URL escapes it, so queries that differ only in
    // case are stored apart.
    return Call<SearchArticlesResponse>(Format("SearchArticles{0}{1}", query, LanguageName()), SearchUrl(query),
                                        "articles",
                                        [](SearchArticlesResponse& answer) { ConvertBodies(answer.results); });
}

} // namespace BrennCenterTool
