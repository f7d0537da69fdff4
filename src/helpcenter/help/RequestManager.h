/*
 * Gives the help centre its categories, sections, articles and search results as futures, and
 * declares the shapes their JSON replies are read into. The calls return a shared future at once,
 * so a caller must wait on it for the answer. One shared instance holds the memory the answers are
 * kept in.
 */
#pragma once

#include "connector/wire/records/helpdesk/HelpDeskModels.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "helpcenter/Elements.h"
#include "helpcenter/help/Future.h"

#include <QList>

#include <memory>

namespace BrennCenterTool {

struct GetCategoriesResponse {
    QList<CategoryModel> categories;
    qint32 count = 0;

    // The strings are the keys of the reply: a field may be renamed freely, its string may not.
    void Members(JsonMembers& member)
    {
        member("categories", categories);
        member("count", count);
    }
};

struct GetSectionsResponse {
    QList<SectionModel> sections;
    qint32 count = 0;

    void Members(JsonMembers& member)
    {
        member("sections", sections);
        member("count", count);
    }
};

struct GetArticlesResponse {
    QList<ArticleModel> articles;
    qint32 count = 0;

    void Members(JsonMembers& member)
    {
        member("articles", articles);
        member("count", count);
    }
};

struct SearchArticlesResponse {
    QList<ArticleModel> results;
    qint32 count = 0;

    // The hits come under "results", not "articles", so this can't share a type with
    // GetArticlesResponse although both hold ArticleModel.
    void Members(JsonMembers& member)
    {
        member("results", results);
        member("count", count);
    }
};

/// The help desk's four article calls, each answered once per language and id from the network and then from
/// memory for the rest of the run.
class RequestManager {
public:
    static RequestManager& Instance();

    std::shared_ptr<IFuture<GetCategoriesResponse>> GetCategories();
    std::shared_ptr<IFuture<GetSectionsResponse>> GetSections(qint64 categoryId);
    std::shared_ptr<IFuture<GetArticlesResponse>> GetArticles(qint64 sectionId);
    std::shared_ptr<IFuture<SearchArticlesResponse>> SearchArticles(const QString& query);

    /// The addresses, as the calls build them now.
    static QString CategoriesUrl();
    static QString SectionsUrl(qint64 categoryId);
    static QString ArticlesUrl(qint64 sectionId);
    static QString SearchUrl(const QString& query);

private:
    template <class T>
    std::shared_ptr<IFuture<T>> Call(const QString& key, const QString& url, const QString& what,
                                     std::function<void(T&)> convert);
    // Takes the address by value and shares the future, as a routine can run on after its caller's
    // own variables are gone.
    template <class T>
    static Routine ProcessRequest(QString url, std::shared_ptr<Future<T>> future);

    MemoryPersistence _memoryPersistence;
};

} // namespace BrennCenterTool
