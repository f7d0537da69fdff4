import QtQuick
import Lettaro
import Templates

// The home scene's controller over the classic home page and the shop, for the views' tests.
Item {
    anchors.fill: parent

    ViewContainerScript {
        anchors.fill: parent
        viewSources: [
            ViewSource { viewType: 3; source: Component { HomePage {} } },
            ViewSource { viewType: 5; source: Component { ShopTabPage {} } }
        ]
    }

    Item {
        id: slideParent

        anchors.fill: parent
    }

    SlidesScript {
        screenParent: slideParent
        backButton: back
    }

    SlideBack {
        id: back
    }

    HomeSceneController {}
}
