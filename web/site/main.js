// The page's entry (index.html loads it): the page started on what the build wrote beside it, and
// the service worker that keeps it for offline use.
import {startOffline} from "./offline.js";
import {startPage} from "./page.js";
import {PROGRAMS_TABLE} from "./programs.js";
import {SAMPLE_DATA} from "./sample-data.js";
import {SOURCES} from "./sources.js";

startPage({table: PROGRAMS_TABLE, samples: SAMPLE_DATA, sources: SOURCES});
startOffline();
