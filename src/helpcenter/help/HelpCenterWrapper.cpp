/*
 * Shows the help content as a stack of views: categories lead to sections and sections to
 * articles, with search results as a view of their own. Each view starts its request in
 * PerformRequest and fills its collection in ReceivedContent; a button there pushes the next view
 * with a model made from the chosen item and the current model. The wrapper registers the element
 * templates in OnCreate and pushes the first view in Open. The search view also decides when the
 * footer bar is seen.
 */
#include "helpcenter/help/HelpCenterWrapper.h"

#include "engine/core/Enums.h"
#include "engine/core/Format.h"
#include "engine/scene/QmlType.h"
#include "helpcenter/BrennLogger.h"

QML_TYPE(BrennCenterTool::HelpCenterWrapper, "HelpCenterWrapper")

namespace BrennCenterTool {

namespace {

// Gives null without a navigation controller, and callers test the result before using it.
FooterBarElement* Footer(NavigationController* navigation)
{
    return navigation ? navigation->FooterBar() : nullptr;
}

/// Back to where the player came from, with the loading band's error face, which leaves by itself.
void PopWithError(NavigationController* navigation)
{
    if (!navigation)
        return;
    navigation->Pop();
    navigation->ShowPreloader(PreloaderState::Error);
}

} // namespace

void HelpCenterMainViewController::PerformRequest()
{
    Listen(RequestManager::Instance().GetCategories());
}

void HelpCenterMainViewController::ShowSections(std::shared_ptr<IViewModel> model, bool setAsRootView)
{
    NavigationController* navigation = Navigation();
    if (!navigation)
        return;
    auto* sections = navigation->Push<HelpCenterSectionsViewController>(std::move(model));
    // With a single category the list of categories is skipped, so the sections view takes over as
    // the root.
    if (setAsRootView)
        navigation->SetRootView(sections);
}

void HelpCenterMainViewController::ReceivedContent(const GetCategoriesResponse& content)
{
    const qsizetype count = content.categories.size();
    // One category opens its sections directly, two or more are listed, and none leads to a second
    // try in EN_US. An empty answer in EN_US also takes the list branch and shows just the title;
    // without that test the fallback would request the same thing forever.
    if (count == 1) {
        ShowSections(std::make_shared<HelpCenterViewModel>(content.categories.first(), Model), true);
    } else if (count >= 2 || Localisation::GetCurrentLanguage() == Language::EN_US) {
        // Cleared only here, when a list is about to be drawn, while the other views clear in
        // PerformRequest.
        Collection().Clear();
        // The start model's name is the help desk's own; the list greets the player in the centre's language.
        AddTitle(Localisation::GetString("help_center_title"));
        for (const CategoryModel& category : content.categories) {
            auto* button = Add<CategoryButtonElement>();
            if (!button)
                continue;
            button->SetText(category.name);
            button->setObjectName(Format("Category_{0}", category.id));
            const auto model = std::make_shared<HelpCenterViewModel>(category, Model);
            // The lambda shares ownership of the model, so it lasts as long as the button may be
            // clicked.
            button->OnClick().Subscribe(button, [this, model] { ShowSections(model, false); });
        }
        CacheId = Model->Id();
    } else {
        BrennLogger::Log(Format("Request Categories <color='#ff0000'>failed for {0}</color>. Will fallback to EN-US",
                                EnumName(Localisation::GetCurrentLanguage())),
                         "RequestManager");
        Localisation::SetLanguage(Language::EN_US);
        PerformRequest();
    }
    // Reached after each branch, even when the fallback has just sent a new request. A minimum of
    // 0 means that the player need not search before the footer appears.
    if (BrennCenterSettings::MinSearchAttemptsToShowFooter() == 0)
        if (FooterBarElement* footer = Footer(Navigation()))
            footer->Show(true);
}

void HelpCenterMainViewController::ReceivedError(const Exception& error)
{
    // Unlike the other views, this one stays on the stack after an error and shows no error face.
    BrennLogger::LogError(error.Message(), this);
}

void HelpCenterSectionsViewController::ShowArticles(std::shared_ptr<IViewModel> model)
{
    if (NavigationController* navigation = Navigation())
        navigation->Push<HelpCenterArticlesViewController>(std::move(model));
}

void HelpCenterSectionsViewController::PerformRequest()
{
    // ReceivedContent only appends, so without this a repeated request would put a second title
    // and set of buttons below the first.
    Collection().Clear();
    Listen(RequestManager::Instance().GetSections(Model->Id()));
}

void HelpCenterSectionsViewController::ReceivedContent(const GetSectionsResponse& content)
{
    AddTitle(Model->Name());
    for (const SectionModel& section : content.sections) {
        auto* button = Add<CategoryButtonElement>();
        if (!button)
            continue;
        button->SetText(section.name);
        button->setObjectName(Format("Section_{0}", section.id));
        const auto model = std::make_shared<HelpCenterViewModel>(section, Model);
        button->OnClick().Subscribe(button, [this, model] { ShowArticles(model); });
    }
    CacheId = Model->Id();
}

void HelpCenterSectionsViewController::ReceivedError(const Exception& error)
{
    BrennLogger::LogError(error.Message(), this);
    PopWithError(Navigation());
}

void HelpCenterArticlesViewController::PerformRequest()
{
    Collection().Clear();
    Listen(RequestManager::Instance().GetArticles(Model->Id()));
}

void HelpCenterArticlesViewController::ReceivedContent(const GetArticlesResponse& content)
{
    AddTitle(Model->Name());
    QList<ArticleToggleElement*> rows;
    for (const ArticleModel& article : content.articles)
        if (ArticleToggleElement* row = AddArticle(article))
            rows.append(row);
    // Counts the articles in the answer, not the rows made. With two articles of which one got no
    // row, the remaining row stays closed; a lone article opens by itself.
    if (content.articles.size() == 1)
        for (ArticleToggleElement* row : rows)
            row->ToggleBody(true);
    CacheId = Model->Id();
}

void HelpCenterArticlesViewController::ReceivedError(const Exception& error)
{
    BrennLogger::LogError(error.Message(), this);
    PopWithError(Navigation());
}

void HelpCenterArticlesViewController::Hide()
{
    HideArticles();
    ApiViewController::Hide();
}

void HelpCenterSearchArticlesViewController::PerformRequest()
{
    Collection().Clear();
    // The title may differ from what was searched for, so the query comes from the search model
    // when there is one. Any other model is searched by its name.
    const auto* search = dynamic_cast<const HelpCenterSearchResultViewModel*>(Model.get());
    Listen(RequestManager::Instance().SearchArticles(search ? search->Query : Model->Name()));
}

void HelpCenterSearchArticlesViewController::ReceivedContent(const SearchArticlesResponse& content)
{
    CacheId = Model->Id();
    const qsizetype count = content.results.size();
    AddTitle(count == 0 ? Localisation::GetString("search_no_results_title") : Model->Name());
    for (const ArticleModel& article : content.results)
        AddArticle(article);
    const bool enough = SearchElement::HasEnoughSearchAttempts();
    // Few results bring up the footer even before the player has searched enough, and Show is then
    // given false. With a limit of 3 and too few attempts, 2 results show it and 4 leave it as it
    // was; after enough attempts both show it with true.
    if (enough || count <= BrennCenterSettings::MaxSearchResultsToShowFooter())
        if (FooterBarElement* footer = Footer(Navigation()))
            footer->Show(enough);
}

void HelpCenterSearchArticlesViewController::ReceivedError(const Exception& error)
{
    BrennLogger::LogError(error.Message(), this);
    // Fetched once before the pop, so that reaching the footer afterwards doesn't depend on the
    // view just removed.
    NavigationController* navigation = Navigation();
    PopWithError(navigation);
    if (FooterBarElement* footer = Footer(navigation))
        footer->Show(false);
}

void HelpCenterSearchArticlesViewController::Hide()
{
    HideArticles();
    if (FooterBarElement* footer = Footer(Navigation())) {
        // After enough attempts the footer outlives the search view; otherwise it goes away with
        // the results it was shown for.
        if (SearchElement::HasEnoughSearchAttempts())
            footer->Show(true);
        else
            footer->Hide();
    }
    ApiViewController::Hide();
}

void HelpCenterWrapper::OnCreate()
{
    _elementSource.Set<TitleElement>(_titleTemplate);
    _elementSource.Set<TextElement>(_textTemplate);
    _elementSource.Set<CategoryButtonElement>(_categoryTemplate);
    _elementSource.Set<ArticleToggleElement>(_articleTemplate);
    _elementSource.Set<RatingElement>(_ratingTemplate);
    // Passed by address and set for the view controllers as a whole, so it is valid only while
    // this wrapper lives. It has to be in place before Open pushes a view that adds elements.
    ViewController::SetElementSource(&_elementSource);
}

void HelpCenterWrapper::Open(qint64 userId, BrennCenterTool::Language language, const QString& username)
{
    AbstractViewWrapper::Open(userId, language, username);
    // Views of another language would show its content: they are built again.
    if (_language && *_language != language)
        _navigation->ClearViewCache();
    // Unset until the first opening, which therefore clears nothing. Opening again in the same
    // language keeps the cached views; the clearing has to come before the push, or the old view
    // could be taken from the cache.
    _language = language;
    _navigation->Push<HelpCenterMainViewController>(
        std::make_shared<HelpCenterViewModel>(qint64(quintptr(this)), "Help Center", QString()));
}

} // namespace BrennCenterTool
