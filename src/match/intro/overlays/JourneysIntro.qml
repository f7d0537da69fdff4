import QtQuick
import Lettaro

IntroCard {
    titleKey: "intro_journey_title"
    bodyKey: "intro_journey_body"
    accent: Theme.go
    picture: "events/journey-background"
}
