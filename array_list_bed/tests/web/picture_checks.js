// ArrayListBed's picture checks: the list beds' own (list_layer/tests/web/picture_checks.js).
export {default} from "../../../list_layer/tests/web/picture_checks.js";
