// The operations both list programs offer in Explore (the list layer's iterator, stack and
// queue): each button's name, the driver's command and whether it takes the Key field's words
// ("key") or none; neither generates an input; what the Key field holds.
export default {
  operations:
      [
        ["Insert", "insert", "key"], ["Insert after", "insertafter", "key"], ["Remove", "remove"],
        ["First", "first"], ["Last", "last"], ["Next", "next"], ["Previous", "previous"],
        ["Push", "push", "key"], ["Pop", "pop"], ["Peek", "peek"], ["Enqueue", "enqueue", "key"],
        ["Dequeue", "dequeue"], ["Front", "front"], ["Show", "show"]
      ],
  generate: false,
  hint: "NAME POPULATION GROWTH MAJORITY"
};
