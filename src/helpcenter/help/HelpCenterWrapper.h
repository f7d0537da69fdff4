/*
 * Holds the models the help centre can show and the views that fetch and display their content.
 * ApiViewController carries the shared flow: Show asks for content only when the view does not
 * already hold its model's, the preloader covers the wait, PerformRequest starts the request, and
 * Listen lets the answer through only while the same model is shown. Four subclasses tie that flow
 * to one answer type each. Elements stand in a single column that is restacked on each update.
 * HelpCenterWrapper receives the navigation and the element templates as required QML properties
 * and lends its element source to the article rows.
 */
#pragma once

#include "engine/scene/Items.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Templates.h"
#include "helpcenter/Views.h"
#include "helpcenter/help/HelpElements.h"
#include "helpcenter/help/RequestManager.h"

#include <QQmlComponent>

#include <optional>

namespace BrennCenterTool {

/// A category, a section or the start of the help centre.
class HelpCenterViewModel : public IViewModel {
public:
    HelpCenterViewModel(qint64 id, QString name, QString description)
        : _id(id), _name(std::move(name)), _description(std::move(description))
    {
    }
    // Fills the fields through the other constructor and then links the parent, which that
    // constructor leaves null.
    HelpCenterViewModel(const CategoryModel& model, std::shared_ptr<IViewModel> parent)
        : HelpCenterViewModel(model.id, model.name, model.description)
    {
        ParentModel = std::move(parent);
    }

    qint64 Id() const override { return _id; }
    void SetId(qint64 id) override { _id = id; }
    QString Name() const override { return _name; }
    void SetName(const QString& name) override { _name = name; }
    QString Description() const override { return _description; }
    void SetDescription(const QString& description) override { _description = description; }

    // Ownership runs upward: a child model keeps its parent alive. A parent must not hold its
    // child the same way, or neither would ever be freed.
    std::shared_ptr<IViewModel> ParentModel;

private:
    qint64 _id;
    QString _name, _description;
};

// A search shown like any other page of the help centre. SearchElement::DoSearch makes it with the
// localised results title as its name and a hash as its id; the description stays empty.
class HelpCenterSearchResultViewModel : public HelpCenterViewModel {
public:
    HelpCenterSearchResultViewModel(QString query, qint64 id, QString name)
        : HelpCenterViewModel(id, std::move(name), QString()), Query(std::move(query))
    {
    }
    QString Query;
};

/// What holds content fetched for a model: it asks for it, takes the answer or the failure, and knows whether it
/// already holds the content of its model.
template <class T>
class ICacheableContent {
public:
    virtual ~ICacheableContent() = default;
    virtual void RequestContent() = 0;
    virtual void OnContentReceived(IFuture<T>& future) = 0;
    virtual void OnContentError(IFuture<T>& future) = 0;
    virtual bool IsContentCached() const = 0;
};

/// A view of the help centre filled from the help desk. It holds the content of one model at a time, and an answer
/// that comes for a model it no longer shows is dropped.
template <class T>
class ApiViewController : public ViewController, public ICacheableContent<T> {
public:
    // Id of the model whose content the view holds. This template only clears it, so until it is
    // set to the model's id after an answer, each Show asks again.
    qint64 CacheId = 0;

    void Show() override
    {
        // Model must be set before this call, since the request is made for it. Content already
        // held is shown again without a request or a preloader.
        if (!IsContentCached())
            RequestContent();
        ViewController::Show();
    }
    // Compares ids, not model objects, so a new model object with the same id still counts as
    // cached. Without a model nothing is cached.
    bool IsContentCached() const override { return Model && CacheId == Model->Id(); }
    void RequestContent() override
    {
        // The request replaces what the view held, so it holds no model's content until the answer comes.
        CacheId = 0;
        if (NavigationController* navigation = Navigation())
            navigation->ShowPreloader(Model->Name());
        PerformRequest();
    }
    void OnContentReceived(IFuture<T>& future) override
    {
        // The content is built before the preloader goes, so the player does not see the column
        // half filled.
        ReceivedContent(future.Value());
        if (NavigationController* navigation = Navigation())
            navigation->HidePreloader();
    }
    void OnContentError(IFuture<T>& future) override
    {
        // The preloader is not hidden here but switched to its error state, and it stays up after
        // ReceivedError returns.
        if (NavigationController* navigation = Navigation())
            navigation->ShowPreloader(PreloaderState::Error);
        ReceivedError(future.Error());
    }

    // Null while the view stands outside a navigation, so each caller checks it.
    NavigationController* Navigation() { return FindAbove<NavigationController>(parentItem()); }
    /// The column the view's elements stand in.
    QQuickItem* Content() const { return _content; }

protected:
    // An override must start the request and pass its future to Listen. Otherwise neither
    // OnContentReceived nor OnContentError is reached, and the preloader put up by RequestContent
    // stays.
    virtual void PerformRequest() = 0;
    virtual void ReceivedContent(const T& content) = 0;
    virtual void ReceivedError(const Exception& error) = 0;

    void Listen(const std::shared_ptr<IFuture<T>>& future)
    {
        // Holding the model keeps its address from being reused, which makes the pointer
        // comparison below reliable. If the view moves from section 5 to section 7 before the
        // answer for 5 arrives, Model no longer equals asked and that answer is dropped.
        const std::shared_ptr<IViewModel> asked = Model;
        QPointer<ApiViewController> self(this);
        // The view is checked first, because Model may be read only while the view still exists.
        const auto current = [self, asked] { return self && !IsDestroyed(self) && self->Model == asked; };
        future->OnSuccess(FutureCallback<T>(this, [self, current](IFuture<T>& answer) {
            if (current())
                self->OnContentReceived(answer);
        }));
        future->OnError(FutureCallback<T>(this, [self, current](IFuture<T>& answer) {
            if (current())
                self->OnContentError(answer);
        }));
    }

    template <class E>
    E* Add()
    {
        // May be null when no element could be made; then nothing is registered and the callers
        // return early or skip their setup.
        E* element = Factory().template AddElement<E>(_content);
        if (element) {
            element->setWidth(_content->width());
            Collection().Add(element);
            Fit();
        }
        return element;
    }
    TitleElement* AddTitle(const QString& text)
    {
        TitleElement* title = Add<TitleElement>();
        if (title) {
            title->SetText(text);
            title->setObjectName("ViewTitle");
        }
        return title;
    }
    ArticleToggleElement* AddArticle(const ArticleModel& article)
    {
        // The order matters. The title is set before the rating is made, because the rating copies
        // the row's text when it is created, and SetBodyText makes the body before the rating,
        // whose place is counted past it.
        auto* row = Add<ArticleToggleElement>();
        if (!row)
            return nullptr;
        row->CategoryId = QString::number(article.section_id);
        row->ArticleId = QString::number(article.id);
        row->SetText(article.title);
        row->setObjectName("Article_" + row->ArticleId);
        row->SetBodyText(article.body);
        // Body and rating are made by the row's own factory and not through Add, so they have to
        // be registered in the collection here.
        Collection().Add(row->GetArticleBodyTextElement()).Add(row->GetArticleBodyRatingElement());
        return row;
    }
    void HideArticles()
    {
        // The list holds guarded pointers. A deleted element reads as null, the cast passes null
        // through, and it is skipped like any element that is not an article row.
        for (const QPointer<BaseElement>& element : Collection().List())
            if (auto* row = qobject_cast<ArticleToggleElement*>(element.data()))
                row->HideBody();
    }

    void OnCreate() override
    {
        ViewController::OnCreate();
        QQuickItem* list = Templates::Create<QQuickItem>(QString("HelpCenterList"), this);
        _list = list;
        // The template has to expose its column as a property named content; Add and Fit work on
        // that item.
        _content = list->property("content").value<QQuickItem*>();
        Fit();
    }
    // Runs on each update because bodies unfold, texts wrap anew and the bars move without telling
    // the view.
    void OnUpdate() override { Fit(); }

private:
    /// Between the navigation's bars, which move as the footer comes and goes.
    void Fit()
    {
        QQuickItem* navigation = parentItem();
        if (!navigation || !_list)
            return;
        const double top = navigation->property("contentTop").toDouble();
        const double bottom = navigation->property("contentBottom").toDouble();
        // The view's y is the lower edge of the top bar and its height is what remains down to the
        // bottom bar, never below zero.
        setY(top);
        setWidth(navigation->width());
        setHeight(std::max(0.0, bottom - top));
        _list->setWidth(width());
        _list->setHeight(height());
        if (!_content)
            return;
        const double spacing = _content->property("spacing").toDouble();
        // Stacks visible children in child order; hidden ones take neither height nor spacing.
        // With heights 40 and 60 and a spacing of 10 they stand at 0 and 50, y ends at 120, and
        // the column is 110 high. The clamp below covers an empty column, where y - spacing would
        // be negative.
        double y = 0;
        for (QQuickItem* child : _content->childItems()) {
            if (!child->isVisible())
                continue;
            child->setY(y);
            y += child->height() + spacing;
        }
        _content->setHeight(std::max(0.0, y - spacing));
    }

    QPointer<QQuickItem> _list, _content;
};

class HelpCenterMainViewController : public ApiViewController<GetCategoriesResponse> {
public:
    void ShowSections(std::shared_ptr<IViewModel> model, bool setAsRootView);

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetCategoriesResponse& content) override;
    void ReceivedError(const Exception& error) override;
};

class HelpCenterSectionsViewController : public ApiViewController<GetSectionsResponse> {
public:
    void ShowArticles(std::shared_ptr<IViewModel> model);

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetSectionsResponse& content) override;
    void ReceivedError(const Exception& error) override;
};

class HelpCenterArticlesViewController : public ApiViewController<GetArticlesResponse> {
public:
    void Hide() override;

protected:
    void PerformRequest() override;
    void ReceivedContent(const GetArticlesResponse& content) override;
    void ReceivedError(const Exception& error) override;
};

// Its model comes from SearchElement::DoSearch, which pushes this view with a
// HelpCenterSearchResultViewModel carrying the query.
class HelpCenterSearchArticlesViewController : public ApiViewController<SearchArticlesResponse> {
public:
    void Hide() override;

protected:
    void PerformRequest() override;
    void ReceivedContent(const SearchArticlesResponse& content) override;
    void ReceivedError(const Exception& error) override;
};

/// The help centre: the help desk's categories, sections and articles, and a search over them.
class HelpCenterWrapper : public AbstractViewWrapper {
    Q_OBJECT
    Q_PROPERTY(BrennCenterTool::NavigationController* navigation MEMBER _navigation REQUIRED)
    Q_PROPERTY(QQmlComponent* titleElement MEMBER _titleTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* textElement MEMBER _textTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* categoryButtonElement MEMBER _categoryTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* articleToggleElement MEMBER _articleTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* ratingElement MEMBER _ratingTemplate REQUIRED)

public:
    void Open(qint64 userId, BrennCenterTool::Language language, const QString& username) override;
    NavigationController* Navigation() const { return _navigation; }
    // Returned by reference because article rows pass its address to their factories. The type is
    // written with its namespace since the method of the same name hides it inside the class.
    const BrennCenterTool::ElementSource& ElementSource() const { return _elementSource; }

protected:
    void OnCreate() override;

private:
    QPointer<NavigationController> _navigation;
    QPointer<QQmlComponent> _titleTemplate, _textTemplate, _categoryTemplate, _articleTemplate, _ratingTemplate;
    BrennCenterTool::ElementSource _elementSource;
    std::optional<BrennCenterTool::Language> _language;
};

} // namespace BrennCenterTool
