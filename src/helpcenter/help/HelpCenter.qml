import QtQuick
import Lettaro
import Templates

// The help centre: the bar, the search, the views of the help desk's lists and the contact foot.
HelpCenterWrapper {
    id: root

    navigation: navigation
    titleElement: titleTemplate
    textElement: bodyTemplate
    categoryButtonElement: categoryTemplate
    articleToggleElement: articleTemplate
    ratingElement: ratingTemplate
    anchors.fill: parent

    Component {
        id: titleTemplate

        CentreTitle {}
    }

    Component {
        id: bodyTemplate

        CentreArticleBody {}
    }

    Component {
        id: categoryTemplate

        CentreCategoryButton {}
    }

    Component {
        id: articleTemplate

        CentreArticleRow {}
    }

    Component {
        id: ratingTemplate

        CentreRating {}
    }

    // The game's ground: its gradient stands over the colour that the theme gives it.
    Ground {
        id: shade

        anchors.fill: parent
    }

    OverlayBackground {
        overlay: shade
    }

    // Nothing below the screen takes a press while it is up.
    PointerArea {
        anchors.fill: parent
    }

    NavigationController {
        id: navigation

        // The views stand between the search and the foot.
        property real contentTop: search.y + search.height
        property real contentBottom: footer.visible ? footer.y : height

        objectName: "HelpNavigation"
        navBar: navBar
        footerBar: footer
        preloaderElement: preloader
        logoElement: logo
        anchors.fill: parent

        CentreNavBar {
            id: navBar

            width: parent.width
        }

        CentreSearch {
            id: search

            anchors.top: navBar.bottom
            width: parent.width
        }

        // The views go in front of this, so it stays at the top of the stack.
        CentreLogo {
            id: logo

            visible: false
        }

        CentreFooter {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            visible: false
        }

        CentrePreloader {
            id: preloader

            anchors.top: search.bottom
            anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.margin
            visible: false
        }
    }
}
