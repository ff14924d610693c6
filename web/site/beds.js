// The beds, by the program each draws: Beds[program] reads a run's printed steps, draws its models
// and replays its marks. Each program's bed is in its folder (FOLDER/web/bed.js); what several
// share is in beds/.
import {BEDS} from "./program_folders.js";

export default BEDS;
