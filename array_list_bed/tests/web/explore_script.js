// ArrayListBed's Explore script: the list beds' own (list_layer/tests/web/explore_script.js).
export {default} from "../../../list_layer/tests/web/explore_script.js";
