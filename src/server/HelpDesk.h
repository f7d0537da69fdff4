#pragma once

class HttpRoutes;

/// The help desk's article pages, read from content/helpdesk: categories, the sections of a category, the
/// articles of a section and a search over them, under /helpdesk/api/v2/help_center/. A language without its own
/// file has no categories, and the game falls back to English.
void AddHelpDeskRoutes(HttpRoutes& http);
